/*
 * Reduces an action's bindings to one value each frame and raises callbacks as that value becomes
 * active, changes or falls back to rest. Enabling registers the action with the input system,
 * which then drives update; disabling or destroying it unregisters it. The system pointer doubles
 * as the enabled flag.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr float kPressPoint = 0.5f;

}  // namespace

InputAction::InputAction(std::string name, Type type) : name_(std::move(name)), type_(type) {}

InputAction::~InputAction() {
    if (system_) system_->unregisterAction(*this);
}

void InputAction::addBinding(std::string control) { bindings_.push_back({{std::move(control)}}); }

void InputAction::addCompositeBinding(std::string up, std::string down, std::string left, std::string right) {
    bindings_.push_back({{std::move(up), std::move(down), std::move(left), std::move(right)}});
}

void InputAction::enable() {
    if (system_) return;
    system_ = &InputSystem::current();
    system_->registerAction(*this);
    phase_ = Phase::Waiting;
}

void InputAction::disable() {
    if (!system_) return;
    system_->unregisterAction(*this);
    system_ = nullptr;
    // Read before the phase is reset, so that cancelled can be raised last, when its handlers
    // already see a disabled action with a zero value.
    bool inProgress = phase_ == Phase::Started || phase_ == Phase::Performed;
    phase_ = Phase::Disabled;
    value_ = {};
    if (inProgress) raise(cancelled);
}

bool InputAction::wasPerformedThisFrame() const { return system_ && performedFrame_ == system_->frameNumber(); }

void InputAction::raise(Event<InputAction&>& event) {
    Runtime::guard([&] { event.raise(*this); });
}

Vector2 InputAction::bindingValue(const InputSystem& input, const Binding& binding) const {
    if (binding.controls.size() == 1) {
        if (type_ == Type::Button) return {input.controlValue(binding.controls[0]), 0.0f};
        return input.controlVector(binding.controls[0]);
    }
    // Indices follow the stored order up, down, left, right. Up and right held together give (1,
    // 1), and opposite buttons cancel to 0.
    auto part = [&](std::size_t i) { return input.controlValue(binding.controls[i]); };
    return {part(3) - part(2), part(0) - part(1)};
}

void InputAction::update(const InputSystem& input, long frame) {
    Vector2 value;
    for (const Binding& binding : bindings_) {
        Vector2 candidate = bindingValue(input, binding);
        // The strict comparison keeps the earlier binding on a tie.
        if (candidate.sqrMagnitude() > value.sqrMagnitude()) value = candidate;
    }
    if (type_ == Type::Button) value = {value.magnitude(), 0.0f};
    bool wasActive = phase_ == Phase::Performed;
    bool active = type_ == Type::Button ? value.x >= kPressPoint : value.sqrMagnitude() > 0.0f;
    // Compared before value_ is overwritten; a value action held steady therefore raises nothing.
    bool changed = !(value == value_);
    value_ = value;
    if (active && !wasActive) {
        phase_ = Phase::Started;
        raise(started);
        if (phase_ != Phase::Started) return;  // a callback disabled the action
        phase_ = Phase::Performed;
        performedFrame_ = frame;
        raise(performed);
    } else if (active && type_ == Type::Value && changed) {
        performedFrame_ = frame;
        raise(performed);
    } else if (!active && wasActive) {
        phase_ = Phase::Waiting;
        raise(cancelled);
    }
}

}  // namespace engine
