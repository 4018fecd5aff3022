/*
 * Runs the dissolve and respawn cycle of a carriable body in physics steps. Triggers and the
 * level's bounds merely set Transperent; fixedUpdate notices the change by comparing it with
 * check, drops and loosens the body, then raises lerp until respawn picks the variant that
 * returns. StartSpawn resets the state, after which fixedUpdate counts lerp back down to make the
 * body solid. The Colliders list separately decides whether the indicator is lit.
 */
#include "play/carrying/CubeTransperent.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/ObjectCloner.h"
#include "play/carrying/Interactions.h"
#include "play/level/PlayMapBuild.h"

namespace play {

void CubeTransperent::awake() {
    // The start pose is read before the parent is dropped, while the body is still where the scene
    // put it.
    respawnPos = transform().position();
    respawnRot = transform().rotation();
    if (!rigidbody) rigidbody = gameObject().getComponent<engine::RigidBody>();
    // The results are discarded on purpose: the calls give this body its own materials, so its
    // cutoff does not fade others.
    if (Corpus) Corpus->material();
    if (Lighet) Lighet->material();
    transform().setParent(nullptr);
}

void CubeTransperent::start() { StartSpawn(); }

void CubeTransperent::StartSpawn() {
    Colliders.clear();
    setLight(MaterialDeAktiv);
    gameObject().setActive(true);
    if (particle) particle->stop();
    if (rigidbody) {
        rigidbody->setUseGravity(true);
        rigidbody->setDrag(kDrag);
    }
    // Both flags are cleared together, so fixedUpdate sees no change; that is why particles,
    // gravity and drag are reset here.
    Transperent = false;
    check = false;
    lerp = kDissolved;
    transform().setPositionAndRotation(respawnPos, respawnRot);
    CubeSpawned.raise();
}

void CubeTransperent::fixedUpdate() {
    if (Transperent != check) {
        check = Transperent;
        if (Transperent) {
            if (particle) particle->play();
            Interactions* carrying = Interactions::interactions.get();
            // A press while something is held drops it, so the test that this very body is held
            // must come first; otherwise the press could use or pick up something else.
            if (carrying != nullptr && carrying->GrabObject.get() == &gameObject()) carrying->InteractionsPress();
            if (rigidbody) {
                rigidbody->setUseGravity(false);
                rigidbody->setDrag(kDissolvingDrag);
            }
        } else if (particle) {
            // Reached when Transperent was cleared by something other than StartSpawn, which
            // clears check as well.
            particle->stop();
        }
    }
    if (Transperent) {
        if (lerp > kDissolved) {
            respawn();
            // StartSpawn may just have set lerp back to 0.65, or this body may now be inactive, so
            // the step ends here.
            return;
        }
        lerp += speed;
        // The indicator fades at double rate: at lerp 0.33 its cutoff is already 0.66.
        setCutoff(lerp, lerp * 2.0f);
        return;
    }
    if (lerp > 0.0f) {
        // Solidifying is four times as fast as dissolving. With speed 0.02, lerp falls from 0.65
        // to 0.01 in eight steps and to about -0.07 in the ninth, where it rests.
        lerp -= speed * 4.0f;
        setCutoff(lerp, lerp);
    }
    const PlayMapBuild* level = PlayMapBuild::playMapBuild.get();
    if (level != nullptr && level->KillMapBack(transform().position())) Transperent = true;
}

void CubeTransperent::respawn() {
    // Both variants must be there for the draw: with one missing the body simply comes back as itself.
    if (!Cube_cube || !Cube_pashalka) {
        StartSpawn();
        return;
    }
    // A draw of 0.005 brings back Cube_pashalka, one of 0.01 Cube_cube. CubeSpawned is raised on
    // the variant that returns, which may be this body or the other.
    const bool hidden = engine::Random::value() < kHiddenChance;
    CubeTransperent& back = hidden ? *Cube_pashalka : *Cube_cube;
    CubeTransperent& gone = hidden ? *Cube_cube : *Cube_pashalka;
    back.gameObject().setActive(true);
    back.StartSpawn();
    gone.gameObject().setActive(false);
}

void CubeTransperent::onTriggerEnter(engine::Collider& other) {
    if (Transperent) return;
    const engine::GameObject& object = other.gameObject();
    if (object.compareTag("Water")) {
        if (WaterSplash) {
            // The splash takes its height from the water object: a body at (2, 0.4, 5) over water
            // placed at height 1 splashes at (2, 1, 5).
            const engine::Vector3 at(transform().position().x, object.transform().position().y,
                                     transform().position().z);
            engine::resources::ObjectCloner::clone(WaterSplash->gameObject(), at, engine::Quaternion::identity());
        }
        if (audio) audio->playOneShot(clip);
        Transperent = true;
    } else if (object.compareTag("TakeObjectRemove") || object.compareTag("Expropriation")) {
        Transperent = true;
    } else if (object.compareTag("ButtonTrigger") && CountsOn(gameObject().name(), object.name())) {
        // A trigger is listed once even if it is entered again.
        if (std::find(Colliders.begin(), Colliders.end(), engine::Ref<engine::Collider>(&other)) == Colliders.end())
            Colliders.emplace_back(&other);
        setLight(MaterialAktiv);
    }
}

void CubeTransperent::onTriggerExit(engine::Collider& other) {
    std::erase(Colliders, engine::Ref<engine::Collider>(&other));
    // With two triggers touched, leaving one keeps the light on.
    if (Colliders.empty()) setLight(MaterialDeAktiv);
}

// Names must match exactly: Button1 serves both bodies, Button3 just the cube and Button2 just the
// sphere.
bool CubeTransperent::CountsOn(const std::string& body, const std::string& button) {
    if (body == "Cube") return button == "Button1" || button == "Button3";
    if (body == "Sphere") return button == "Button1" || button == "Button2";
    return false;
}

void CubeTransperent::setCutoff(float corpus, float light) {
    if (Corpus)
        if (auto material = Corpus->material()) material->setFloat(kCutoff, corpus);
    if (Lighet)
        if (auto material = Lighet->material()) material->setFloat(kCutoff, light);
}

void CubeTransperent::setLight(const std::shared_ptr<engine::Material>& material) {
    if (Lighet && material) Lighet->setSharedMaterial(material);
}

}  // namespace play
