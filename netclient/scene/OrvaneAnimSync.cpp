/*
 * Copies animator parameters into a network stream on the owner's side and applies received values
 * on a copy. start() gives each parameter a slot whose index is its id in the stream, and names,
 * types and both float arrays share that index. On network frames the owner refreshes its slots
 * and calls Sync(). On a copy the Set methods take the values: bools and ints go straight to the
 * animator, floats become targets that update() approaches.
 */
#include "netclient/scene/OrvaneAnimSync.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "netclient/scene/OrvaneNetworkController.h"
#include "netclient/scene/SceneNetEntity.h"

namespace netclient {
namespace {

using engine::AnimatorControllerParameterType;

}  // namespace

void OrvaneAnimSync::start() {
    animator = getComponent<engine::Animator>();
    const SceneNetEntity* scene = getComponent<SceneNetEntity>();
    // Returning here leaves started_ false and connection null, so onEnable() and update() do
    // nothing afterwards.
    if (!animator || !scene || !scene->NetEntity) {
        engine::Log::error("OrvaneAnimSync on '" + gameObject().name() + "' needs an Animator and a networked entity");
        return;
    }
    entity = scene->NetEntity;
    connection = &entity->Connection;
    const auto& parameters = animator->parameters();
    // The slot count is handed over as one byte, so 255 is the most it can hold: of 300
    // parameters, slots 0 to 254 are used.
    constexpr std::size_t kMostSlots = std::numeric_limits<std::uint8_t>::max();
    if (parameters.size() > kMostSlots)
        engine::Log::error("OrvaneAnimSync on '" + gameObject().name() + "' streams only its first 255 parameters");
    count = static_cast<std::int32_t>(std::min(parameters.size(), kMostSlots));
    const auto slots = static_cast<std::size_t>(count);
    // Slots start as _none and a trigger stays so, yet it still takes up its index. Bool, Trigger,
    // Float get ids 0, 1 and 2, and id 1 is never sent. This keeps ids equal to positions in the
    // animator's list, so both sides need the same parameters in the same order.
    types.assign(slots, ParameterKind::_none);
    names.assign(slots, "");
    floatsLearp.assign(slots, 0.0f);
    floatsTarget.assign(slots, 0.0f);
    animatorSync = std::make_unique<AnimatorSync>(entity, static_cast<std::uint8_t>(count), *this);
    for (std::size_t i = 0; i < slots; ++i) {
        const engine::AnimatorControllerParameter& parameter = parameters[i];
        const int id = static_cast<int>(i);
        switch (parameter.type) {
        case AnimatorControllerParameterType::Bool:
            names[i] = parameter.name;
            animatorSync->SetValue(id, animator->getBool(parameter.name));
            types[i] = ParameterKind::_bool;
            break;
        case AnimatorControllerParameterType::Float:
            names[i] = parameter.name;
            animatorSync->SetValue(id, animator->getFloat(parameter.name));
            types[i] = ParameterKind::_float;
            break;
        case AnimatorControllerParameterType::Int:
            names[i] = parameter.name;
            animatorSync->SetValue(id, animator->getInteger(parameter.name));
            types[i] = ParameterKind::_int;
            break;
        case AnimatorControllerParameterType::Trigger: break;  // triggers never travel
        }
    }
    started_ = true;
    subscribe();
}

void OrvaneAnimSync::onEnable() {
    // An enable that comes before start() has no connection to listen to yet; start() subscribes
    // itself, and this serves later enables.
    if (started_) subscribe();
}

void OrvaneAnimSync::subscribe() {
    // The flag prevents a second subscription, which would overwrite the only handle kept for the
    // first.
    if (subscribed_ || !connection) return;
    frame_ = connection->Events.OnFrameUpdate.Subscribe([this] { OnFrameUpdate(); });
    subscribed_ = true;
}

void OrvaneAnimSync::onDisable() {
    if (!subscribed_) return;
    // Cleared before the ownership check, so the state is right even when the connection has gone
    // and there is nothing to unsubscribe from.
    subscribed_ = false;
    if (!OrvaneNetworkController::Holds(connection)) return;
    connection->Events.OnFrameUpdate.Unsubscribe(frame_);
}

void OrvaneAnimSync::OnFrameUpdate() {
    if (!entity->IsMy() || !animator) return;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int id = static_cast<int>(i);
        switch (types[i]) {
        case ParameterKind::_float: animatorSync->SetValue(id, animator->getFloat(names[i])); break;
        case ParameterKind::_bool: animatorSync->SetValue(id, animator->getBool(names[i])); break;
        case ParameterKind::_int: animatorSync->SetValue(id, animator->getInteger(names[i])); break;
        case ParameterKind::_none:
        case ParameterKind::_trigger: break;
        }
    }
    animatorSync->Sync();
}

void OrvaneAnimSync::update() {
    // Holds() comes before IsMy() so that the entity is not asked anything once its connection has
    // ended.
    if (!started_ || !animator || !OrvaneNetworkController::Holds(connection) || entity->IsMy()) return;
    // A factor above 1 would overshoot the target and one below 0 would move away from it. With
    // 0.5, a float going from 0 to 10 reads 5, 7.5, then 8.75 on successive frames.
    const float step = std::clamp(connection->Api.lerpDelta, 0.0f, 1.0f);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != ParameterKind::_float) continue;
        floatsLearp[i] += (floatsTarget[i] - floatsLearp[i]) * step;
        animator->setFloat(names[i], floatsLearp[i]);
    }
}

void OrvaneAnimSync::SetFloat(int id, float value) {
    // Only the target is stored, and the animator sees it through update(). Since count is 0 until
    // start() has run, earlier calls are dropped, as are ids out of range.
    if (id >= 0 && id < count) floatsTarget[static_cast<std::size_t>(id)] = value;
}

void OrvaneAnimSync::SetInt(int id, int value) {
    if (animator && id >= 0 && id < count) animator->setInteger(names[static_cast<std::size_t>(id)], value);
}

void OrvaneAnimSync::SetBool(int id, bool value) {
    if (animator && id >= 0 && id < count) animator->setBool(names[static_cast<std::size_t>(id)], value);
}

// Does nothing, as start() registers no trigger.
void OrvaneAnimSync::SetTrigger(int, bool) {}

}  // namespace netclient
