#pragma once
// Streams the animator of an entity's object: the owner sends its bool, float and int parameters every network
// frame; a copy sets bools and ints at once and approaches floats by the connection's lerp factor each frame.
// Trigger parameters never travel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "netclient/animator/AnimatorSync.h"
#include "netclient/animator/IAnimatorSync.h"
#include "netclient/common/Event.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/entities/ClientNetEntity.h"

namespace netclient {

class OrvaneAnimSync : public engine::Behaviour, public IAnimatorSync {
public:
    enum class ParameterKind : std::uint8_t { _none = 0, _float = 1, _bool = 2, _trigger = 3, _int = 4 };

    engine::Ref<engine::Animator> animator;
    std::unique_ptr<AnimatorSync> animatorSync;
    std::shared_ptr<ClientNetEntity> entity;
    std::int32_t count = 0;
    std::vector<std::string> names;
    std::vector<ParameterKind> types;
    std::vector<float> floatsLearp;
    std::vector<float> floatsTarget;
    OrvaneConnection* connection = nullptr;

    ENGINE_REFLECT(OrvaneAnimSync)

    // Takes the animator and the entity, registers every bool, float and int parameter in order and starts
    // sending on network frames. More parameters than a stream carries (255) are left out, with an error.
    void start() override;
    void onEnable() override;
    void onDisable() override;
    // A copy: every float slot approaches its received value.
    void update() override;

    void SetFloat(int id, float value) override;
    void SetInt(int id, int value) override;
    void SetBool(int id, bool value) override;
    void SetTrigger(int id, bool value) override;

private:
    void subscribe();
    void OnFrameUpdate();

    bool started_ = false;
    bool subscribed_ = false;
    Event<>::Subscription frame_ = 0;
};

}  // namespace netclient
