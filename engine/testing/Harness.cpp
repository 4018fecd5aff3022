/*
 * Drives a runtime by hand for a test while a log listener collects its messages. The constructor
 * starts listening before it loads a scene, so messages from the load are recorded too. Frames
 * then run only when the test steps them.
 */
#include "engine/testing/Harness.h"

namespace engine::testing {

Harness::Harness() {
    listener_ = Log::addListener([this](const LogMessage& m) {
        std::lock_guard lock(logsMutex_);
        logs_.push_back(m);
    });
    // The harness keeps what is logged for the test to look at; the test's own output stays readable.
    Log::setEchoToStderr(false);
    runtime_.scenes().registerScene("Test", [](Scene&) { return true; });
    runtime_.scenes().loadScene("Test");
}

Harness::~Harness() {
    // Runs before the members are destroyed, and logs_ goes before runtime_, so nothing logged
    // during the runtime's teardown reaches a dead list.
    Log::removeListener(listener_);
    Log::setEchoToStderr(true);
}

GameObject& Harness::createObject(std::string name, Transform* parent) {
    return scene().createObject(std::move(name), parent);
}

void Harness::steps(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) step(deltaTime);
}

void Harness::runFor(float seconds, float deltaTime) {
    // The microsecond of slack keeps a clock that rounding leaves just short of the target from
    // costing an extra frame.
    double end = runtime_.clock().timeAsDouble() + seconds - 1e-6;
    while (runtime_.clock().timeAsDouble() < end) step(deltaTime);
}

bool Harness::logged(LogKind kind, std::string_view text) const {
    std::lock_guard lock(logsMutex_);
    for (const auto& m : logs_)
        if (m.kind == kind && m.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine::testing
