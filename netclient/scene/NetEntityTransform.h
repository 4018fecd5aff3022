#pragma once
// Keeps the object and its networked entity's transform in step: on each network frame an own entity takes the
// object's pose; every engine frame a remote entity's object follows the received pose, placed directly when it
// is farther than the teleport distance (a squared distance) and interpolated otherwise. Its object must carry a
// SceneNetEntity made before it.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/json/EnumCodec.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "netclient/common/Event.h"
#include "netclient/entities/ClientNetEntity.h"

namespace netclient {

class NetEntityTransform : public engine::Behaviour {
public:
    enum class InterpolationType : std::uint8_t { None = 0, Soft = 1, EndPont = 2 };

    std::shared_ptr<ClientNetEntity> entity;
    bool SendMyPosition = true;
    bool SendMyRotation = true;
    bool SendMyScale = true;
    bool UseExtrapolation = true;
    InterpolationType Interpolation = InterpolationType::Soft;
    float TeleportDistance = 20.0f;  // compared with the squared distance: 20 is about 4.47 units
    engine::Vector3 lastRemotePosition;

    ENGINE_REFLECT(NetEntityTransform, SendMyPosition, SendMyRotation, SendMyScale, UseExtrapolation, Interpolation,
                   TeleportDistance)

    // Takes the entity of the object's SceneNetEntity.
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Network frame: an own entity's transform takes the flagged parts of the object's pose.
    void OnFrameUpdate();
    // Engine frame: a remote entity's object follows the received pose.
    void OnEngineUpdate(float deltaTime);

private:
    void place(const OrvaneVector3& position, const OrvaneQuaternion& rotation);

    Event<>::Subscription frame_ = 0;
    Event<float>::Subscription engineFrame_ = 0;
};

}  // namespace netclient

// The interpolation kind in scene values by its name.
template <>
struct engine::json::EnumNames<netclient::NetEntityTransform::InterpolationType> {
    using Type = netclient::NetEntityTransform::InterpolationType;
    static constexpr std::array<std::pair<std::string_view, Type>, 3> list{{
        {"None", Type::None},
        {"Soft", Type::Soft},
        {"EndPont", Type::EndPont},
    }};
};
