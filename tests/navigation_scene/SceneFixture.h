#pragma once
// A harness scene for the navigation scene tests: box colliders, a map baker over them with an inline task runner,
// and a scratch folder for map files.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/TaskRunner.h"
#include "engine/testing/Harness.h"
#include "navigation/scene/OrvaneMapBaker.h"

namespace navigation::scenetest {

inline OrvaneMapLayer walkableLayer(std::uint8_t id) {
    OrvaneMapLayer layer;
    layer.Id = id;
    layer.R = 10;
    layer.G = 200;
    layer.B = 30;
    return layer;
}

class SceneFixture : public ::testing::Test {
protected:
    // One folder per test and process: the suites of other build trees may run beside this one.
    void SetUp() override {
        OrvaneMapBaker::MainMap.reset();
        dir_ = std::filesystem::temp_directory_path() /
               ("navigation_scene_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        OrvaneMapBaker::MainMap.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // A static box collider of full size `size` centred at `center`.
    engine::GameObject& box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        engine::GameObject& object = h.createObject(name);
        object.transform().setPosition(center);
        object.addComponent<engine::BoxCollider>(size);
        return object;
    }

    // A baker at the origin over a 10 x 10 x 10 box with cells of 1, its map's table holding the layers, its
    // loaded maps' workers inline, saving to Path.
    OrvaneMapBaker& baker(std::vector<OrvaneMapLayer> layers = {walkableLayer(1)},
                          const std::string& path = "map.nav") {
        OrvaneMapBaker& made = h.createObject("Baker").addComponent<OrvaneMapBaker>();
        made.MapSize = {10, 10, 10};
        made.CellSize = 1;
        made.Map->Layers = std::make_unique<OrvaneMapLayerManager>(std::move(layers));
        made.Runner = std::make_shared<engine::TaskRunner>(0);
        made.Path = file(path);
        return made;
    }

    engine::testing::Harness h;

private:
    std::filesystem::path dir_;
};

}  // namespace navigation::scenetest
