#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/GameAccount.h"

namespace {

TEST(Device, TheIdIsAHashOfTheMachineIdNotTheIdItselfAndCanBeSet) {
    std::string id = engine::Device::uniqueIdentifier();
    std::ifstream file("/etc/machine-id");
    std::string machine;
    if (std::getline(file, machine) && !machine.empty()) {
        EXPECT_EQ(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_EQ(machine.find(id), std::string::npos);
    } else {
        EXPECT_EQ(id, "desktop");
    }
    EXPECT_EQ(engine::Device::uniqueIdentifier(), id) << "the same on every call";
    engine::Device::setUniqueIdentifier("device-9");
    EXPECT_EQ(engine::Device::uniqueIdentifier(), "device-9");
}

TEST(GameAccount, SignedOutUntilAnIdIsConfigured) {
    for (const char* configured : {"", "player-1"}) {
        SCOPED_TRACE(configured);
        engine::GameAccount::configure(configured);
        EXPECT_EQ(engine::GameAccount::localUserId(), "") << "no id before the authentication";
        bool reported = false, success = false;
        engine::GameAccount::activate();
        engine::GameAccount::authenticate([&](bool ok) {
            reported = true;
            success = ok;
        });
        EXPECT_TRUE(reported);
        EXPECT_EQ(success, *configured != '\0');
        EXPECT_EQ(engine::GameAccount::localUserId(), configured);
    }
}

}  // namespace
