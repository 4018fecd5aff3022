#pragma once
// What the game asks of the device itself: a unique id that stays the same across runs, and whether any network
// is reachable. On the desktop the id comes from the machine's id and the network counts as reachable; the app or a
// test can set either.

#include <string>

namespace engine {

class Device {
public:
    // A hash of /etc/machine-id (16 hexadecimal digits), or "desktop" when it cannot be read, unless one was set.
    static const std::string& uniqueIdentifier();
    static void setUniqueIdentifier(std::string id);
    static bool internetReachable();
    static void setInternetReachable(bool reachable);
};

}  // namespace engine
