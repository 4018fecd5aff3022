#pragma once
// A carriable cube or sphere that dissolves: in water, in removal and "Expropriation" zones and outside the level's
// kill box it fades out (dropped first when carried), then comes back at its start pose (rarely as its hidden
// variant) and materialises again. While it rests on a button trigger of its kind its indicator is lit. After every
// respawn it raises CubeSpawned, which the droppers listen to.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace play {

class CubeTransperent : public engine::Behaviour {
public:
    // The dissolve amount of a fully dissolved body; a respawn starts from it.
    static constexpr float kDissolved = 0.65f;
    static constexpr float kDrag = 0.2f;
    static constexpr float kDissolvingDrag = 1.7f;
    // Below this random value the hidden variant comes back instead of the normal one.
    static constexpr float kHiddenChance = 0.01f;
    // The material parameter the dissolve amount drives.
    static constexpr const char* kCutoff = "_Cutoff";

    // Raised after every respawn (subscribe adds a handler, unsubscribe removes it).
    engine::Event<> CubeSpawned;
    std::shared_ptr<engine::Material> MaterialAktiv;
    std::shared_ptr<engine::Material> MaterialDeAktiv;
    engine::Ref<CubeTransperent> Cube_cube;      // the normal variant; may be empty
    engine::Ref<CubeTransperent> Cube_pashalka;  // the hidden variant; may be empty
    engine::Vector3 respawnPos;
    engine::Quaternion respawnRot = engine::Quaternion::identity();
    bool Transperent = false;  // dissolving
    bool check = false;        // the value of Transperent last acted on
    float lerp = 0.0f;
    float speed = 0.02f;  // dissolve step per physics step
    engine::Ref<engine::MeshRenderer> Corpus;
    engine::Ref<engine::MeshRenderer> Lighet;  // optional indicator
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Ref<engine::ParticleSystem> WaterSplash;
    engine::Ref<engine::AudioSource> audio;
    engine::AudioClipRef clip;
    std::vector<engine::Ref<engine::Collider>> Colliders;  // the button triggers it rests on

    ENGINE_REFLECT(CubeTransperent, MaterialAktiv, MaterialDeAktiv, Cube_cube, Cube_pashalka, speed, Corpus, Lighet,
                   particle, rigidbody, WaterSplash, audio, clip)

    // Takes its start pose and private materials and leaves its parent.
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // Back at the start pose, solid and unlit, materialising from fully dissolved; raises CubeSpawned.
    void StartSpawn();
    // True when this body lights on the button trigger of that name.
    static bool CountsOn(const std::string& body, const std::string& button);

private:
    void respawn();
    void setCutoff(float corpus, float light);
    void setLight(const std::shared_ptr<engine::Material>& material);
};

}  // namespace play
