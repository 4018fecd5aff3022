/*
 * Runs the particle simulation by hand, with no window and no frames drawn. The particle system
 * component holds the settings and the play state; the simulation reads them whenever it is
 * advanced and keeps the particles itself. So a test changes the component, advances by fixed
 * steps, and then looks at the particles or at the vertices built from them.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

namespace {

using engine::ParticleStopBehavior;
using engine::ParticleSystem;
using engine::Vector3;
using engine::gl::ParticleSimulation;

class Particles : public ::testing::Test {
protected:
    Particles() : system(h.createObject("sparks").addComponent<ParticleSystem>()) {
        // Moved and turned, so that a simulation ignoring the emitter's position or rotation would
        // fail.
        system.transform().setPosition({1, 2, 3});
        system.transform().setEulerAngles({0, 0, 90});  // up now points along -X
        system.setStartLifetime(0.5f);
        system.setStartSize(0.4f);
    }
    void run(float seconds, float step = 0.05f) {
        // The small margin guards against rounding: sums of 0.05f may end just below the target
        // and would otherwise add one more step.
        for (float t = 0; t < seconds - 1e-4f; t += step) simulation.advance(system, step);
    }

    // Declared before the system, which belongs to an object of this harness.
    engine::testing::Harness h;
    ParticleSystem& system;
    // The number is the random seed.
    ParticleSimulation simulation{7};
};

TEST_F(Particles, EmitAtTheRateFromThePositionWithinTheConeAroundUp) {
    ASSERT_TRUE(system.isEmitting()) << "plays on awake";
    run(0.3f);
    ASSERT_EQ(simulation.particles().size(), 3u);
    for (const auto& p : simulation.particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), ParticleSimulation::kStartSpeed, 1e-4f);
        float angle = std::acos(Vector3::dot(p.velocity.normalized(), system.transform().up())) * 180.0f / 3.14159265f;
        EXPECT_LE(angle, ParticleSimulation::kConeDegrees + 1e-3f);
        // Velocity stays constant, so going back by velocity times age must lead to the emitter.
        Vector3 travelled = p.velocity * p.age;
        EXPECT_NEAR((p.position - travelled - Vector3(1, 2, 3)).magnitude(), 0.0f, 1e-4f) << "left the emitter";
        EXPECT_FLOAT_EQ(p.size, 0.4f);
    }
}

TEST_F(Particles, LiveTheirLifetime) {
    run(2.0f);
    // Three particles in 0.3 seconds make ten a second; with a lifetime of 0.5 seconds, five are
    // alive at any one time.
    EXPECT_EQ(simulation.particles().size(), 5u) << "half a second's worth";
    for (const auto& p : simulation.particles()) EXPECT_LT(p.age, 0.5f);
}

TEST_F(Particles, FollowThePlaybackState) {
    run(0.3f);
    std::vector<ParticleSimulation::Particle> before = simulation.particles();
    system.pause();
    run(0.2f);
    ASSERT_EQ(simulation.particles().size(), before.size()) << "paused: held still";
    EXPECT_EQ(simulation.particles()[0].position, before[0].position);

    // Playing ends the pause, so that ages run on while the stop below ends only the emission.
    system.play();
    system.stop(true, ParticleStopBehavior::StopEmitting);
    run(0.2f);
    EXPECT_EQ(simulation.particles().size(), 3u) << "no new ones, the old ones live on";
    // With the 0.2 seconds before, this makes 0.5 without emission, so even the youngest particle
    // has used up its lifetime.
    run(0.3f);
    EXPECT_TRUE(simulation.particles().empty());

    system.play();
    run(0.3f);
    system.stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // One step is needed, because the simulation learns of the stop only when it is advanced.
    run(0.05f);
    EXPECT_TRUE(simulation.particles().empty()) << "cleared at once";
}

TEST_F(Particles, TheSameSeedGivesTheSameSpray) {
    ParticleSimulation other{7};
    run(0.3f);
    // Six steps of 0.05, the same as run(0.3f) makes. Equal steps and an equal seed must give
    // exactly equal velocities, hence no tolerance.
    for (int i = 0; i < 6; ++i) other.advance(system, 0.05f);
    ASSERT_EQ(other.particles().size(), simulation.particles().size());
    for (std::size_t i = 0; i < other.particles().size(); ++i)
        EXPECT_EQ(other.particles()[i].velocity, simulation.particles()[i].velocity);
}

TEST_F(Particles, BillboardsAreSquaresOfTheirSizeFacingTheCamera) {
    run(0.1f);
    ASSERT_EQ(simulation.particles().size(), 1u);
    std::vector<engine::gl::ColoredVertex> vertices;
    // The axes of a camera looking along X: its right is +Z and its up is +Y, so the square must
    // have no depth in x.
    Vector3 right(0, 0, 1), up(0, 1, 0);
    simulation.appendBillboards(right, up, vertices);
    ASSERT_EQ(vertices.size(), 6u);
    Vector3 centre = simulation.particles()[0].position;
    for (const auto& v : vertices) {
        Vector3 offset = v.position - centre;
        // Each corner lies half the size of 0.4 from the centre.
        EXPECT_NEAR(std::fabs(offset.z), 0.2f, 1e-5f);
        EXPECT_NEAR(std::fabs(offset.y), 0.2f, 1e-5f);
        EXPECT_NEAR(offset.x, 0.0f, 1e-5f) << "in the plane facing the camera";
        EXPECT_EQ(v.uv.x > 0.5f, offset.z > 0) << "u runs along the camera's right";
    }
}

}  // namespace
