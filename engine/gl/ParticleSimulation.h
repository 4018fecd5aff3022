#pragma once
// The particles of one system, simulated by the backend from the system's playback state. While the
// system emits, kEmissionRate particles per second leave its position along its up direction, spread
// within a cone of kConeDegrees, at kStartSpeed units per second; each lives the system's start lifetime
// with its start size and colour. A paused system holds still; a stopped one has no particles. At most
// kMaxParticles live at once.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/gl/ColoredVertex.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

namespace engine::gl {

class ParticleSimulation {
public:
    static constexpr float kEmissionRate = 10.0f;
    static constexpr float kStartSpeed = 1.0f;
    static constexpr float kConeDegrees = 25.0f;
    static constexpr std::size_t kMaxParticles = 1000;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    // seed fixes the spread, so a system looks the same on every run.
    explicit ParticleSimulation(std::uint32_t seed) : random_(seed) {}

    // Moves on by deltaTime seconds of game time as the system's state says.
    void advance(const ParticleSystem& system, float deltaTime);
    const std::vector<Particle>& particles() const { return particles_; }
    // Appends two triangles per particle: a square of its size facing the camera, whose right and up
    // directions are given.
    void appendBillboards(Vector3 cameraRight, Vector3 cameraUp, std::vector<ColoredVertex>& out) const;

private:
    void emit(const ParticleSystem& system);
    float uniform();

    std::vector<Particle> particles_;
    float owed_ = 0.0f;  // fraction of a particle carried to the next frame
    std::minstd_rand random_;
};

}  // namespace engine::gl
