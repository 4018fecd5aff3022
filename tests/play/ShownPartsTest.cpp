// The actuators that show and hide a part: the gravity ramp's volume and lamp, the laser emitter's beam and
// particles, and the portal frame's portal.

#include <memory>
#include <string>
#include <vector>

#include "ActuatorFixture.h"
#include "PortalBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "play/mechanisms/GravityRampControler.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/mechanisms/PortalFramesController.h"

namespace playtest {
namespace {

// Adds the means to hang a part under a mechanism. Its tests drive the node a by publish and read
// the part straight afterwards, without a frame in between, except for portals, which get a step.
class ShownPartsTest : public ActuatorFixture {
protected:
    engine::GameObject& part(engine::GameObject& owner, const std::string& name) {
        return h.createObject(name, &owner.transform());
    }
};

TEST_F(ShownPartsTest, TheGravityRampShowsItsVolumeAndLightsItsLampWhileOn) {
    auto on = std::make_shared<engine::Material>("On");
    auto off = std::make_shared<engine::Material>("Off");
    engine::GameObject& object = mechanism("GravityRamp", {a});
    auto& ramp = object.addComponent<play::GravityRampControler>();
    ramp.Ramp = &part(object, "Volume");
    ramp.lighet = &part(object, "Lamp").addComponent<engine::MeshRenderer>();
    ramp.MaterialAktiv = on;
    ramp.MaterialDeAktiv = off;
    object.setActive(true);
    wire();
    // The repeated true checks that a value which does not change leaves the volume and the lamp
    // as they are, and the final false that both go back.
    for (bool state : {false, true, true, false}) {
        SCOPED_TRACE(state);
        a->publish(state);
        EXPECT_EQ(ramp.Ramp->activeSelf(), state);
        // The comparison is by shared pointer, so the lamp must carry the very material handed to
        // the ramp, not a copy of it.
        EXPECT_EQ(ramp.lighet->sharedMaterial(), state ? on : off);
    }
}

TEST_F(ShownPartsTest, TheLaserEmitterShowsItsBeamAndPlaysItsParticlesWhileOn) {
    engine::GameObject& object = mechanism("LaserEmitter", {a});
    auto& laser = object.addComponent<play::LaserTransmitterController>();
    laser.Laser = &part(object, "Beam");
    laser.particle = &part(object, "Sparks").addComponent<engine::ParticleSystem>();
    object.setActive(true);
    wire();
    // The beam was created active, so being hidden here is the work of the first evaluation during
    // the wiring.
    EXPECT_FALSE(laser.Laser->activeSelf());
    // Ends on a second true to show that the particles start again after having been stopped once.
    for (bool state : {true, false, true}) {
        SCOPED_TRACE(state);
        a->publish(state);
        EXPECT_EQ(laser.Laser->activeSelf(), state);
        EXPECT_EQ(laser.particle->isEmitting(), state);
    }
}

class PortalFramesTest : public ShownPartsTest {
protected:
    engine::AudioClipRef open = clip("Open");
    engine::AudioClipRef close = clip("Close");

    // The gun's portals are kept in a static list. Emptying it keeps portals of a finished test
    // from being found by a frame in the next.
    void TearDown() override { play::PortalGun::PortalS = {}; }

    // The portal is meant to take the pose of the spawn point, not of the frame. The spawn point
    // is therefore shifted and turned against its parent, so that using the wrong one shows.
    play::PortalFramesController& frame(int id) {
        engine::GameObject& object = mechanism("PortalFrame", {a});
        object.transform().setPosition({5, 1, 0});
        auto& made = object.addComponent<play::PortalFramesController>();
        made.ID = id;
        engine::GameObject& spawn = part(object, "SpawnPos");
        spawn.transform().setLocalPosition({0, 0, 0.1f});
        spawn.transform().setLocalRotation(engine::Quaternion::euler(0, 90, 0));
        made.SpawnPos = &spawn.transform();
        made.audioSource = &object.addComponent<engine::AudioSource>();
        made.clipOpen = open;
        made.clipClose = close;
        // Activated last, when the ID, the spawn point and both clips are already set.
        object.setActive(true);
        return made;
    }
};

TEST_F(PortalFramesTest, OnOpensTheGunsPortalInTheFrameAndOffClosesIt) {
    play::Portal& portal = buildPortal(h, 1, {0, 0, 0}, engine::Quaternion::identity(), portalMaterial({1, 0, 0, 1}));
    ASSERT_FALSE(portal.gameObject().activeSelf());
    // The frame finds its portal by ID, so this 1 has to match the one the portal was built with.
    play::PortalFramesController& f = frame(1);
    wire();
    a->publish(true);
    h.step();
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "Aktiv"));
    EXPECT_TRUE(portal.gameObject().activeSelf());
    EXPECT_EQ(f.gm.get(), &portal.gameObject());
    // The frame stands at (5, 1, 0) without a turn, so the spawn point's local 0.1 along z adds
    // directly.
    EXPECT_TRUE(engine::Vector3::distance(portal.transform().position(), {5, 1, 0.1f}) < 1e-4f);
    EXPECT_TRUE(engine::Quaternion::approximately(portal.transform().rotation(), engine::Quaternion::euler(0, 90, 0)));
    EXPECT_EQ(plays(open), 1);
    a->publish(false);
    h.step();
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "DeAktiv"));
    EXPECT_FALSE(portal.gameObject().activeSelf());
    // The frame must also forget the portal when it closes it, or it would keep hold of one it no
    // longer shows.
    EXPECT_FALSE(f.gm);
    EXPECT_EQ(plays(close), 2) << "the first evaluation was off too";
}

TEST_F(PortalFramesTest, AFrameWhosePortalIsMissingOrGoneOnlySounds) {
    // No portal has the ID 7, so the first on and off find nothing to open or close and still play
    // their clips.
    play::PortalFramesController& f = frame(7);
    wire();
    a->publish(true);
    EXPECT_FALSE(f.gm);
    a->publish(false);
    play::Portal& portal = buildPortal(h, 0, {0, 0, 0}, engine::Quaternion::identity(), portalMaterial({0, 0, 1, 1}));
    f.ID = 0;
    a->publish(true);
    // Destroyed while the frame still refers to it; the off that follows has to notice that the
    // object is gone.
    engine::destroy(&portal.gameObject());
    h.step();
    a->publish(false);
    h.step();
    // One close from the first evaluation at wiring and one for each of the two offs make 3; the
    // two ons make 2.
    EXPECT_EQ(plays(close), 3);
    EXPECT_EQ(plays(open), 2);
}

}  // namespace
}  // namespace playtest
