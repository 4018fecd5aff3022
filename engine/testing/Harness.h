#pragma once
// Headless test harness: owns a runtime with an empty active scene, steps frames with chosen delta times
// (fixed steps run from the accumulated time) and records the log for assertions.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine::testing {

class Harness {
public:
    static constexpr float kDefaultDelta = 1.0f / 60.0f;

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& runtime() { return runtime_; }
    Scene& scene() { return runtime_.activeScene(); }

    // A new active object in the active scene.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // An active object of the active scene by name or path; nullptr when none.
    GameObject* find(std::string_view nameOrPath) { return scene().find(nameOrPath); }

    void step(float deltaTime = kDefaultDelta) { runtime_.step(deltaTime); }
    void steps(int frames, float deltaTime = kDefaultDelta);
    // Steps until `seconds` of game time have passed, in frames of deltaTime.
    void runFor(float seconds, float deltaTime = kDefaultDelta);

    // What was logged; servers in a test log from their own threads, so read it once they are quiet.
    const std::vector<LogMessage>& logs() const { return logs_; }
    // True when a message of this kind contains the text.
    bool logged(LogKind kind, std::string_view text) const;
    void clearLogs() {
        std::lock_guard lock(logsMutex_);
        logs_.clear();
    }

private:
    Runtime runtime_;
    mutable std::mutex logsMutex_;  // threads other than the test's log too
    std::vector<LogMessage> logs_;
    int listener_;
};

}  // namespace engine::testing
