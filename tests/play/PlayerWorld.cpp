/*
 * Assembles a tagged player with its child controls inside the harness, then looks the components
 * up again to bind the world's references. Those references live as long as the harness objects
 * do, so a test that destroys the player must not use them afterwards.
 */
#include "PlayerWorld.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"

namespace playtest {

namespace {

engine::GameObject& makePlayer(engine::testing::Harness& h, engine::Vector3 start) {
    // Stays in scope until the return, so it spans the children and the CameraTarget assignment
    // too.
    engine::Runtime::ActivationBatch batch(h.runtime());
    engine::GameObject& player = h.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(start);
    player.addComponent<engine::CharacterMotor>();
    player.addComponent<play::FirstPersonControllerPlay>().CameraTarget =
        &h.createObject("CameraTarget", &player.transform()).transform();
    h.createObject("Look", &player.transform()).addComponent<level::ToushPad>();
    h.createObject("Joystick", &player.transform()).addComponent<engine::OnScreenJoystick>();
    return player;
}

}  // namespace

// Members initialise in header order: the store is installed before the player exists, and the
// component references need the player.
PlayerWorld::PlayerWorld(bool withFloor, engine::Vector3 start)
    : store(engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>())),
      player(makePlayer(h, start)),
      motor(*player.getComponent<engine::CharacterMotor>()),
      body(*player.getComponent<play::FirstPersonControllerPlay>()),
      pad(*player.getComponentInChildren<level::ToushPad>()),
      joystick(*player.getComponentInChildren<engine::OnScreenJoystick>()) {
    if (withFloor) box("Floor", {0, -0.5f, 0}, {200, 1, 200});
}

engine::BoxCollider& PlayerWorld::box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                      const std::string& tag) {
    engine::GameObject& made = h.createObject(name);
    made.setTag(tag);
    made.transform().setPosition(position);
    auto& collider = made.addComponent<engine::BoxCollider>();
    collider.setSize(size);
    return collider;
}

// The finger is never lifted, so the stick stays held. Pixels {30, 0} drag from (100, 100) to
// (130, 100); a second call starts from (100, 100) again rather than adding up.
void PlayerWorld::pushJoystick(engine::Vector2 pixels) {
    engine::PointerEventData finger;
    finger.position = {100, 100};
    joystick.onPointerDown(finger);
    finger.position = finger.position + pixels;
    joystick.onDrag(finger);
}

}  // namespace playtest
