/*
 * Starts a fresh server for each test and stops it afterwards. Raw clients connect through
 * player(), decoded() unpacks what they receive, and logged() checks effects that show only in the
 * log.
 */
#pragma once
// A room server on a free loopback port, with its log captured (it logs from its own thread).

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "netclient/messages/BaseMessage.h"
#include "services/roomserver/RoomServer.h"
#include "tests/services_roomserver/RawClient.h"

namespace roomserver::testing {

class ServerFixture : public ::testing::Test {
protected:
    // The app identifier and frame rate of a passed config are overwritten. The listener is added
    // before the start, so startup lines are captured too.
    explicit ServerFixture(RoomServerConfig config = {}) {
        listener_ = engine::Log::addListener([this](const engine::LogMessage& message) {
            std::lock_guard lock(logLock_);
            log_.push_back(message.text);
        });
        config.appIdentifier = kApp;
        config.frameRate = 20;
        server = std::make_unique<RoomServer>(config);
        if (!server->start()) throw std::runtime_error("room server did not start");
    }
    ~ServerFixture() override {
        // The server must stop first: its thread may still log into log_, which is destroyed
        // before the server member would be.
        server.reset();
        engine::Log::removeListener(listener_);
    }

    std::uint16_t port() const { return server->port(); }
    std::unique_ptr<RawClient> player(std::int32_t id, std::string_view name) {
        return RawClient::player(port(), id, name);
    }

    // Waits (bounded) until the server logged the text.
    bool logged(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            {
                // The lock is released before the sleep, so the listener can append meanwhile.
                std::lock_guard lock(logLock_);
                for (const std::string& line : log_) {
                    if (line == text) return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    template <class T>
    static T decoded(const Arrived& arrived) {
        // A message without payload is decoded from empty bytes.
        return netclient::BaseMessage::Deserialize<T>(arrived.message.data.value_or(Bytes{}));
    }

    std::unique_ptr<RoomServer> server;

private:
    int listener_ = 0;
    std::mutex logLock_;
    std::vector<std::string> log_;
};

}  // namespace roomserver::testing
