#pragma once
// The placement tool in an editor scene "Building" built in code from the game's content templates: a main camera
// the test aims directly, the map saver (an empty map under slot 2, map 7) and the tool. Each physics step is one
// frame of 0.02 s.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/placement/Building.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "level/map/MapBuildSave.h"
#include "level/map/MapKeys.h"

namespace placementtest {

class PlacementScene {
public:
    static constexpr float kStep = 0.02f;

    // With a map text, the saver loads that map at the first step.
    explicit PlacementScene(const std::string& mapText = {});

    engine::testing::Harness harness;
    engine::prefs::MemoryPreferenceStore& store;
    engine::Camera* camera = nullptr;
    level::MapBuildSave* saver = nullptr;
    editor::Building* tool = nullptr;
    int prunes = 0;  // raises of the saver's remove_obj
    level::MapKeys keys = level::MapKeys::of(2, 7);

    // Puts the camera at the position, turned by the Euler angles, and runs one physics step.
    void aim(engine::Vector3 position, engine::Vector3 euler = {});
    void physicsStep(int count = 1);
    // Chooses the prop by name, as its palette button does, and runs a physics step.
    void choose(const std::string& prop);
    // A whole room (the root "_Sector") centred at the position.
    engine::GameObject& room(engine::Vector3 centre = {});
    // The face of the room whose world position is the given one; null when none.
    engine::GameObject* faceAt(const engine::GameObject& room, engine::Vector3 position) const;
    // The live objects of the scene with this name.
    std::vector<engine::GameObject*> named(const std::string& name);
    // The ghost's position; zero without one.
    engine::Vector3 ghostPosition() const;
};

// Vectors equal within a thousandth.
::testing::AssertionResult near(engine::Vector3 expected, engine::Vector3 actual);

}  // namespace placementtest
