#pragma once
// The client tests' world: a runtime with an in-memory preference store, the reference back end on a free
// loopback port (in process), a scripted server for the replies the back end never gives, and a behaviour that
// runs one request and keeps what came back.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/Harness.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/BackendRequest.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/ErrorReport.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "tests/engine_http/ScriptedServer.h"

namespace frontend::testing {

using engine::http::testing::ScriptedServer;

struct Outcome {
    BackendOutcome outcome = BackendOutcome::Pending;
    std::string reply;
    std::string json;
    std::string error;
};

struct Caller : engine::Behaviour {
    std::optional<Outcome> result;

    engine::Coroutine call(Endpoint endpoint, std::vector<FormValue> values) {
        BackendRequest request(*this, endpoint, values);
        co_await request;
        result = Outcome{request.outcome(), request.reply(), request.json(), request.error()};
    }
};

class ClientFixture : public ::testing::Test {
protected:
    backend::Backend backend;
    backend::BackendServer server{backend, "127.0.0.1", 0};
    ScriptedServer scripted;
    engine::http::testing::RefusingPort refusing;
    // A back end a test starts later on a port of its choice. The servers outlive the harness, so the client's
    // kept-alive connections close first and the servers stop at once.
    std::optional<backend::BackendServer> laterServer;
    engine::testing::Harness h;
    Caller* caller = nullptr;
    int errorPages = 0;

    void SetUp() override {
        server.start();
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        useAddress("http://127.0.0.1:" + std::to_string(server.port()));
        ErrorPage::setHandler([this] { ++errorPages; });
        ErrorReport::setAddress("");
        ErrorReport::setApplicationVersion("1.0");
        caller = &h.createObject("caller").addComponent<Caller>();
    }
    void TearDown() override {
        BackendAddress::setSource({});
        ErrorPage::setHandler({});
        ErrorReport::setAddress("");
    }

    static void useAddress(std::string address) {
        BackendAddress::setSource([address] { return address; });
    }

    // Steps frames, letting real time pass for the network, until the condition holds; the bound only keeps a
    // broken build from hanging the suite.
    bool stepUntil(const std::function<bool()>& condition, float deltaTime = engine::testing::Harness::kDefaultDelta) {
        for (int i = 0; i < 4000; ++i) {
            if (condition()) return true;
            h.step(deltaTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    // Lets `seconds` of game time pass in half-second frames, with real time for the network between them.
    void settle(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.5f) {
            h.step(0.5f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Outcome run(const Endpoint& endpoint, std::vector<FormValue> values) {
        caller->result.reset();
        caller->startCoroutine(caller->call(endpoint, std::move(values)));
        EXPECT_TRUE(stepUntil([&] { return caller->result.has_value(); }));
        return caller->result.value_or(Outcome{});
    }

    // Posts straight to the in-process back end, for setting up its state.
    std::string direct(const std::string& path, const std::string& body) { return backend.answer(path, body, "").body; }
};

}  // namespace frontend::testing
