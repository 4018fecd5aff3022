/*
 * Moves, retires and emits particles, then turns them into textured squares. Positions are in
 * world space from emission on, so moving the system does not drag particles already in flight.
 */
#include "engine/gl/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/ParticleSystem.h"

namespace engine::gl {

void ParticleSimulation::advance(const ParticleSystem& system, float deltaTime) {
    if (system.isStopped()) {
        particles_.clear();
        owed_ = 0.0f;
        return;
    }
    if (system.isPaused()) return;
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.position += p.velocity * deltaTime;
    }
    // Removal comes before emission, so expired particles free their places under the cap in the
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!system.isEmitting()) {
        owed_ = 0.0f;
        return;
    }
    // A step of 0.25 s owes 2.5 particles: two are emitted and 0.5 carries over, so the next such
    // step emits three.
    owed_ += deltaTime * kEmissionRate;
    while (owed_ >= 1.0f) {
        owed_ -= 1.0f;
        // The debt is paid even when the cap blocks the particle, so no burst follows once there
        // is room.
        if (particles_.size() < kMaxParticles) emit(system);
    }
}

// Scales the generator's range to 0 to 1, both ends included.
float ParticleSimulation::uniform() {
    return static_cast<float>(random_() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

void ParticleSimulation::emit(const ParticleSystem& system) {
    const Transform& at = system.transform();
    Vector3 up = at.up(), side = at.right(), across = at.forward();
    // Directions spread evenly over the cap of the cone.
    float cosSpread = std::cos(kConeDegrees * math::kDeg2Rad);
    // Area on a sphere grows evenly with the cosine, so the cosine is drawn evenly, not the angle.
    // A draw of 0 gives straight up, 1 the cone's edge, and 0.5 about 17.6 degrees.
    float cosTheta = 1.0f - uniform() * (1.0f - cosSpread);
    // Rounding could push the difference just below zero, and the root would then be NaN.
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = uniform() * 2.0f * math::kPi;
    Vector3 direction = up * cosTheta + (side * std::cos(phi) + across * std::sin(phi)) * sinTheta;
    particles_.push_back(Particle{at.position(), direction * kStartSpeed, 0.0f, system.startLifetime(),
                                  system.startSize(), system.startColor()});
}

void ParticleSimulation::appendBillboards(Vector3 cameraRight, Vector3 cameraUp,
                                          std::vector<ColoredVertex>& out) const {
    for (const Particle& p : particles_) {
        // Half the size each way from the centre gives a square of the full size.
        Vector3 r = cameraRight * (p.size * 0.5f), u = cameraUp * (p.size * 0.5f);
        ColoredVertex a{p.position - r - u, p.color, {0, 0}};
        ColoredVertex b{p.position - r + u, p.color, {0, 1}};
        ColoredVertex c{p.position + r + u, p.color, {1, 1}};
        ColoredVertex d{p.position + r - u, p.color, {1, 0}};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

}  // namespace engine::gl
