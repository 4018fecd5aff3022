/*
 * Turns the engine's lifecycle calls into lines of text that tests can compare, and lets a test
 * run its own code inside some of them.
 */
#pragma once
// A behaviour that writes each lifecycle call it gets into a shared journal, "<name>.<hook>".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}

    std::function<void()> onAwake, onStart, onUpdate;

    void awake() override { note("awake", onAwake); }
    void onEnable() override { note("enable", {}); }
    void start() override { note("start", onStart); }
    void update() override { note("update", onUpdate); }
    void fixedUpdate() override { note("fixed", {}); }
    void lateUpdate() override { note("late", {}); }
    void onDisable() override { note("disable", {}); }
    void onDestroy() override { note("destroy", {}); }

private:
    void note(const char* hook, const std::function<void()>& then) {
        // The entry is written before the callback runs, so whatever the callback adds to the
        // journal comes after it.
        journal_.push_back(gameObject().name() + "." + hook);
        if (then) then();
    }
    // Held by reference, so the journal has to outlive the recorder.
    Journal& journal_;
};

}  // namespace enginetest
