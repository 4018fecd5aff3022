/*
 * Builds a player who can pick things up, and the things to pick up. The constructor hangs a
 * camera on the player's camera target, makes an animator for the gun, and then wires both into
 * the Interactions component before letting the player settle. The body makers build on each
 * other: a dissolving body is a plain one with renderers, an effect and its materials added. All
 * objects are created in the harness of the one PlayerWorld member, so that member has to exist
 * before any helper runs.
 */
#include "CarryRoom.h"

#include "engine/anim/AnimatorController.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTypes.h"
#include "play/portals/PlayerPortalTraveller.h"
#include "play/settings/OptionKeys.h"

namespace playtest {

namespace {

// The controller declares the "Grab" bool that the carrying tests read back from this animator
// after a pick-up and a drop.
engine::Animator& makeGun(PlayerWorld& w) {
    auto& animator = w.h.createObject("Gun").addComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>("Gun");
    controller->addParameter({"Grab", engine::AnimatorControllerParameterType::Bool});
    animator.setController(controller);
    return animator;
}

engine::Camera& makeEye(PlayerWorld& w) {
    engine::registerRenderTypes();  // the water splash is copied
    engine::GameObject& camera = w.h.createObject("Camera", w.body.CameraTarget.get());
    camera.setTag("MainCamera");
    return camera.addComponent<engine::Camera>();
}

}  // namespace

// Members are initialised in the order the class declares them, so w is ready before makeEye and
// makeGun use it. Moving w below the references in the header would hand the helpers an unbuilt
// world.
CarryRoom::CarryRoom()
    : eye(makeEye(w)), gunAnimator(makeGun(w)), carrying(w.player.addComponent<play::Interactions>()) {
    carrying.cam = &eye;
    carrying.InteractionsDist = 3.0f;
    using engine::PhysicsSettings;
    // A complement mask: every layer bit is set except these three. A carried body therefore
    // cannot block its own hold ray, and portal surfaces are found through PortalLayer instead.
    carrying.GrabLayer =
        ~(PhysicsSettings::layerBit(play::Interactions::kCarriedLayer) |
          PhysicsSettings::layerBit(kPortalSurfaceLayer) | PhysicsSettings::layerBit(kPortalTriggerLayer));
    carrying.PortalLayer = PhysicsSettings::layerBit(kPortalSurfaceLayer);
    carrying.GrabColliderMaterial = grabMaterial;
    carrying.PortalGunAnimator = &gunAnimator;
    w.body.Interactions = &carrying;
    w.player.addComponent<play::PlayerPortalTraveller>();
    // Small view textures for the portals.
    w.store.setInt(play::options::ResolutionWidth, 64);
    w.store.setInt(play::options::ResolutionHeight, 64);
    w.steps(30);  // the player settles on the floor
}

engine::RigidBody& CarryRoom::body(const std::string& name, engine::Vector3 position, int layer) {
    engine::GameObject& made = w.h.createObject(name);
    made.setTag("Take");
    made.setLayer(layer);
    made.transform().setPosition(position);
    made.addComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.5f, 0.5f));
    auto& rigid = made.addComponent<engine::RigidBody>();
    // Without gravity the body stays where a test puts it, in line with the eye, until it is
    // picked up.
    rigid.setUseGravity(false);
    return rigid;
}

play::CubeTransperent& CarryRoom::dissolving(const std::string& name, engine::Vector3 position, float speed) {
    engine::GameObject& made = body(name, position).gameObject();
    made.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Cube));
    auto& corpus = made.addComponent<engine::MeshRenderer>();
    corpus.setSharedMaterial(std::make_shared<engine::Material>("Lit"));
    engine::GameObject& light = w.h.createObject("Light", &made.transform());
    auto& lighet = light.addComponent<engine::MeshRenderer>();
    auto unlit = std::make_shared<engine::Material>("Unlit");
    // The indicator starts with the very material object that becomes MaterialDeAktiv below, so
    // tests can tell dark from lit by comparing pointers.
    lighet.setSharedMaterial(unlit);
    auto& effect = w.h.createObject("Effect", &made.transform()).addComponent<engine::ParticleSystem>();
    // The effect must be silent at first, or emitting would not show that a dissolve has started.
    effect.setPlayOnAwake(false);

    auto& cube = made.addComponent<play::CubeTransperent>();
    cube.MaterialDeAktiv = unlit;
    cube.MaterialAktiv = std::make_shared<engine::Material>("Unlit");
    cube.Corpus = &corpus;
    cube.Lighet = &lighet;
    cube.particle = &effect;
    cube.speed = speed;
    return cube;
}

engine::BoxCollider& CarryRoom::volume(const std::string& name, const std::string& tag, engine::Vector3 position,
                                       engine::Vector3 size) {
    engine::BoxCollider& box = w.box(name, position, size, tag);
    box.setTrigger(true);
    return box;
}

}  // namespace playtest
