/*
 * Moves poses between an engine object and its networked entity, in a direction that depends on
 * who owns the entity. The entity is looked up once in awake(), and onEnable() then subscribes to
 * two events of its connection. The network frame handler acts only for an own entity, the engine
 * frame handler only for a remote one. Without an entity nothing is subscribed, which is why the
 * handlers use it unchecked.
 */
#include "netclient/scene/NetEntityTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/scene/Extensions.h"
#include "netclient/scene/OrvaneNetworkController.h"
#include "netclient/scene/SceneNetEntity.h"

namespace netclient {

void NetEntityTransform::awake() {
    const SceneNetEntity* scene = getComponent<SceneNetEntity>();
    if (scene) entity = scene->NetEntity;
    if (!entity) engine::Log::error("NetEntityTransform on '" + gameObject().name() + "' has no networked entity");
}

void NetEntityTransform::onEnable() {
    if (!entity) return;
    OrvaneEvents& events = entity->Connection.Events;
    frame_ = events.OnFrameUpdate.Subscribe([this] { OnFrameUpdate(); });
    engineFrame_ = events.OnEngineUpdate.Subscribe([this](float deltaTime) { OnEngineUpdate(deltaTime); });
}

void NetEntityTransform::onDisable() {
    // The shared pointer keeps the entity but not its connection, which the controller owns, so
    // the events are touched only while the controller still holds that connection.
    if (!entity || !OrvaneNetworkController::Holds(&entity->Connection)) return;
    OrvaneEvents& events = entity->Connection.Events;
    events.OnFrameUpdate.Unsubscribe(frame_);
    events.OnEngineUpdate.Unsubscribe(engineFrame_);
}

void NetEntityTransform::OnFrameUpdate() {
    if (!entity->IsMy()) return;
    engine::Transform& own = transform();
    // A part whose flag is off keeps the value the entity already had.
    if (SendMyPosition) entity->transform.Position = Extensions::NetworkVector3(own.position());
    if (SendMyRotation) entity->transform.Rotation = Extensions::NetworkQuaternion(own.rotation());
    if (SendMyScale) entity->transform.Scale = Extensions::NetworkVector3(own.localScale());
}

void NetEntityTransform::OnEngineUpdate(float) {
    if (entity->NetID == 0 || entity->IsMy()) return;
    NetTransform& remote = entity->transform;
    remote.UseExtrapolation = UseExtrapolation;
    lastRemotePosition = Extensions::Vector3(remote.Position);
    // Scale is applied before the distance check and is not interpolated, so it takes effect at
    // once in every mode.
    transform().setLocalScale(Extensions::Vector3(remote.Scale));
    // With the default of 20, a gap of 4 units gives 16 and is interpolated, while 5 units give 25
    // and the object jumps. Exactly 20 still interpolates.
    if ((lastRemotePosition - transform().position()).sqrMagnitude() > TeleportDistance) {
        place(remote.Position, remote.Rotation);
        return;
    }
    switch (Interpolation) {
    case InterpolationType::EndPont: remote.InterpolateEndPoint(); break;
    case InterpolationType::Soft: remote.InterpolateSoft(); break;
    case InterpolationType::None: place(remote.Position, remote.Rotation); return;
    }
    // Reached only by EndPont and Soft, whose calls work on the Interpolate fields read here; None
    // has already placed the raw pose and returned.
    place(remote.InterpolatePosition, remote.InterpolateRotation);
}

void NetEntityTransform::place(const OrvaneVector3& position, const OrvaneQuaternion& rotation) {
    transform().setPosition(Extensions::Vector3(position));
    // A rotation never received reads all zeros, which is no rotation at all: the object keeps its own.
    if (rotation.X != 0 || rotation.Y != 0 || rotation.Z != 0 || rotation.W != 0)
        transform().setRotation(Extensions::Quaternion(rotation).normalized());
}

}  // namespace netclient
