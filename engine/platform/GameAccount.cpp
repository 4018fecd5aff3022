/*
 * Models sign-in with two static ids: authenticate copies the configured one over the signed-in
 * one and succeeds if it is not empty, while configure signs out until the next authenticate.
 */
#include "engine/platform/GameAccount.h"

namespace engine {
namespace {

std::string& configuredId() {
    static std::string id;
    return id;
}

std::string& signedInId() {
    static std::string id;
    return id;
}

}  // namespace

void GameAccount::configure(std::string userId) {
    configuredId() = std::move(userId);
    signedInId().clear();
}

void GameAccount::activate() {}

void GameAccount::authenticate(const Callback& callback) {
    signedInId() = configuredId();
    if (callback) callback(!signedInId().empty());
}

const std::string& GameAccount::localUserId() { return signedInId(); }

}  // namespace engine
