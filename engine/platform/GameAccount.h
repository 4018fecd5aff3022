#pragma once
// The platform's game account as the game uses it: activate the service, authenticate the local user (a callback
// gets the success flag) and read the local user's id. The desktop has no such service, so this stands in for it:
// signed out by default, signed in as the configured id when one is set (the app takes it from a setting).
// Tests script the outcome with configure().

#include <functional>
#include <string>

namespace engine {

class GameAccount {
public:
    using Callback = std::function<void(bool success)>;

    // The id the next authentication signs in as; "" makes it fail (signed out).
    static void configure(std::string userId);
    static void activate();
    // Runs the callback at once with the outcome: true when an id is configured.
    static void authenticate(const Callback& callback);
    // The signed-in user's id; "" until an authentication succeeded.
    static const std::string& localUserId();
};

}  // namespace engine
