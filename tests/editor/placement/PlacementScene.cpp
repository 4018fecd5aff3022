/*
 * Builds a working editor scene in code and gives tests the few moves they need: add a room,
 * choose a prop, aim the camera, let frames pass and look objects up. Choosing and aiming each end
 * with a physics step, so the tool has had a frame to react when they return. The real saver and
 * tool components do the work, and their state is read straight from their fields.
 */
#include "PlacementScene.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "level/props/PropsInfo.h"

namespace placementtest {

namespace {

// The reference is taken before the pointer is moved away; the move changes the owner but not the
// object's address, so it stays valid while the runtime keeps the store. The scene must be
// registered before it can be loaded by name.
engine::prefs::MemoryPreferenceStore& installStore(engine::Runtime& runtime) {
    auto store = std::make_unique<engine::prefs::MemoryPreferenceStore>();
    auto& installed = *store;
    engine::prefs::Preferences::install(runtime, std::move(store));
    runtime.scenes().registerScene("Building", [](engine::Scene&) { return true; });
    runtime.scenes().loadScene("Building");
    return installed;
}

}  // namespace

// The harness is declared before the store in the class, so it already exists when the store is
// installed in its runtime.
PlacementScene::PlacementScene(const std::string& mapText) : store(installStore(harness.runtime())) {
    // Slot 2 and map 7 must agree with the keys member, under which the map text is written. All
    // three values are stored before the saver is created, and the first step runs after every
    // component is in place.
    store.setInt("MapPackTarget", 2);
    store.setInt("TargetMapID", 7);
    store.setString(keys.Save, mapText);
    engine::GameObject& view = harness.createObject("Main Camera");
    view.setTag("MainCamera");
    camera = &view.addComponent<engine::Camera>();
    saver = &harness.createObject("MapBuildSave").addComponent<level::MapBuildSave>();
    // The handler captures this, so a scene must stay where it was built and not be copied or
    // moved.
    saver->remove_obj.subscribe([this] { ++prunes; });
    tool = &harness.createObject("Building").addComponent<editor::Building>();
    harness.step(kStep);
}

void PlacementScene::aim(engine::Vector3 position, engine::Vector3 euler) {
    camera->transform().setPositionAndRotation(position, engine::Quaternion::euler(euler));
    physicsStep();
}

void PlacementScene::physicsStep(int count) {
    for (int i = 0; i < count; ++i) harness.step(kStep);
}

void PlacementScene::choose(const std::string& prop) {
    const level::PropsID* chosen = saver->Props.findByName(prop);
    // A failed assertion leaves this helper and not the calling test, which goes on without a
    // ghost.
    ASSERT_NE(chosen, nullptr) << prop;
    chosen->GetPreview();
    physicsStep();
}

engine::GameObject& PlacementScene::room(engine::Vector3 centre) {
    engine::GameObject* made =
        engine::resources::Templates::instantiate("_Sector", centre, engine::Quaternion::identity());
    EXPECT_NE(made, nullptr);
    made->setName("_Sector");
    return *made;
}

engine::GameObject* PlacementScene::faceAt(const engine::GameObject& sector, engine::Vector3 position) const {
    // Looks at direct children and compares world positions. Destroyed faces are skipped, so a
    // replaced face is not returned in place of its successor.
    for (engine::Transform* child : sector.transform().children())
        if (child->gameObject().isAlive() && (child->position() - position).magnitude() < 1e-3f)
            return &child->gameObject();
    return nullptr;
}

std::vector<engine::GameObject*> PlacementScene::named(const std::string& name) {
    std::vector<engine::GameObject*> found;
    // Keeps the order of the scene's object list. Tests rely on that when they take a later entry
    // as the newer object.
    for (engine::GameObject* object : harness.runtime().activeScene().allObjects())
        if (object->isAlive() && object->name() == name) found.push_back(object);
    return found;
}

engine::Vector3 PlacementScene::ghostPosition() const {
    const editor::BuildingPreview* ghost = tool->target.get();
    // Zero is also where a ghost without a face is parked, so a test that must tell the two apart
    // has to look at the target too.
    return ghost ? ghost->transform().position() : engine::Vector3::zero();
}

::testing::AssertionResult near(engine::Vector3 expected, engine::Vector3 actual) {
    if ((expected - actual).magnitude() < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << "), got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace placementtest
