#pragma once
// A beam put together the way the emitter template holds one: the beam object with its Laser and two-point line,
// the impact spark and the emission effect as its children; it sees every layer but the portals' trigger boxes.
// Made and woken before it returns.

#include "PortalBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/Harness.h"
#include "play/PlayTypes.h"
#include "play/laser/Laser.h"

namespace playtest {

inline play::Laser& buildBeam(engine::testing::Harness& h, engine::Vector3 position,
                              engine::Quaternion rotation = engine::Quaternion::identity()) {
    // Child beams are copies of it.
    engine::registerRenderTypes();
    play::registerComponentTypes();
    engine::GameObject& beam = h.createObject("Laser");
    beam.setActive(false);
    beam.transform().setPositionAndRotation(position, rotation);
    auto& line = beam.addComponent<engine::LineRenderer>();
    line.setPositionCount(2);
    line.setStartWidth(0.05f);
    line.setEndWidth(0.05f);
    engine::GameObject& spark = h.createObject("Spark", &beam.transform());
    spark.addComponent<engine::ParticleSystem>();
    engine::GameObject& start = h.createObject("Start", &beam.transform());
    start.addComponent<engine::ParticleSystem>().setPlayOnAwake(false);
    auto& laser = beam.addComponent<play::Laser>();
    laser.LR = &line;
    laser.Spark = &spark.transform();
    laser.StartParticle = start.getComponent<engine::ParticleSystem>();
    laser.LayerMask = ~engine::PhysicsSettings::layerBit(kPortalTriggerLayer);
    beam.setActive(true);
    return laser;
}

}  // namespace playtest
