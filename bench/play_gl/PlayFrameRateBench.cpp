// Frames per second of the game's window at 1280 x 720 under Mesa's software renderer: scene "Play" from the
// content around a stored hall of 30 sectors (6 x 5, its inner faces hidden as the editor saves them), with the
// blue and the red portal shot onto the far wall, open and linked (each view camera draws the hall once more), and
// a laser emitter on the left wall switched on, its beam crossing the hall in view. Needs a display:
//   CELLGATE_VIRTUAL_SCREEN=1280x720x24 scripts/with-virtual-display build/bench/play_gl/play_gl_bench

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include "ContentTypes.h"
#include "StoredFace.h"
#include "bench/common/HiddenWindow.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/props/PropsInfo.h"
#include "play/laser/Laser.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/portals/CameraUtility.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/settings/OptionKeys.h"
#include "play/settings/Settings.h"

namespace {

using engine::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kAcross = 6;  // sectors along x
constexpr int kDeep = 5;    // sectors along z
constexpr float kSide = 4;  // a sector's side
constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int32_t kEmitter = 1;
// The far wall's plane, and where the portals go on it; the emitter's place on the left wall.
constexpr float kFarWall = (kDeep - 0.5f) * kSide;
constexpr Vector3 kBlueAt{1.5f * kSide, 0, kFarWall};
constexpr Vector3 kRedAt{3.5f * kSide, 0, kFarWall};
constexpr Vector3 kEmitterAt{-0.5f * kSide, 0.5f, 2 * kSide};

// The hall: floor, ceiling and white walls on its outside, the faces between sectors hidden; the start point at
// the back, facing the far wall; the emitter on the left wall, its beam toward the right one.
std::string hall() {
    const level::PropsTable props = level::loadPropsInfo();
    const auto face = [&](const char* name, Vector3 offset, Vector3 euler, bool shown) {
        return playtest::storedFace(props, name, offset, euler, shown);
    };
    level::SaveDataJSON map;
    for (int x = 0; x < kAcross; ++x) {
        for (int z = 0; z < kDeep; ++z) {
            level::SaveDataWalls walls;
            walls.W.push_back(level::writeSectorRecord(props[0], {x * kSide, 0, z * kSide}));
            walls.W.push_back(face("_floor1", {0, 2, 0}, {90, 0, 0}, true));
            walls.W.push_back(face("_wallBlack1", {0, -2, 0}, {270, 0, 0}, true));
            walls.W.push_back(face("_wallWhite", {0, 0, -2}, {0, 0, 0}, z == kDeep - 1));     // +z
            walls.W.push_back(face("_wallWhite", {0, 0, 2}, {0, 180, 0}, z == 0));            // -z
            walls.W.push_back(face("_wallWhite", {-2, 0, 0}, {0, 90, 0}, x == kAcross - 1));  // +x
            walls.W.push_back(face("_wallWhite", {2, 0, 0}, {0, 270, 0}, x == 0));            // -x
            map.SaveDataWall.push_back(std::move(walls));
        }
    }
    level::ObjectRecord start;
    start.position = {2.5f * kSide, -2, -1};
    map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("StartPoint"), start));
    level::ObjectRecord emitter;
    emitter.position = kEmitterAt;
    emitter.euler = {0, 270, 0};
    emitter.ID_Mexanizm = kEmitter;
    map.SaveDataObject.push_back(level::writeObjectRecord(*props.findByName("LaserEmitter"), emitter));
    return engine::json::write(map);
}

class PlayHall {
public:
    PlayHall() {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::Log::setEchoToStderr(false);
        bench::openHiddenWindow(h_, kWidth, kHeight);
        auto& store =
            engine::prefs::Preferences::install(h_.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        playtest::registerContentTypes();
        engine::resources::SceneLoader::install(h_.runtime().scenes());
        play::Settings::writeDefaults();
        store.setInt(play::options::ResolutionWidth, kWidth);
        store.setInt(play::options::ResolutionHeight, kHeight);
        store.setInt(play::options::ResolutionTarget, 0);
        store.setString("GameMode", "Building");
        store.setInt("MapPackTarget", 1);
        store.setInt("TargetMapID", 2);
        store.setString(level::MapKeys::of(1, 2).Save, hall());
        h_.runtime().scenes().loadScene("Play");
        run(1.0f);

        auto* gun = h_.scene().findObjectOfType<play::PortalGun>();
        auto* emitter = h_.scene().findObjectOfType<play::LaserTransmitterController>();
        if (!gun || !emitter) throw std::runtime_error("scene \"Play\" holds no portal gun or no laser emitter");
        shoot(*gun, kBlueAt, &play::PortalGun::PortalBlue);
        shoot(*gun, kRedAt, &play::PortalGun::PortalRed);
        emitter->Aktiv();
        run(1.0f);
        check(*gun);
        glFinish();
    }

    void frame() {
        h_.step(kFrame);
        glFinish();
    }

private:
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) h_.step(kFrame);
    }

    // Aims the player's camera at a point of the far wall and fires, then waits out the gun's lock.
    void shoot(play::PortalGun& gun, Vector3 at, void (play::PortalGun::*fire)()) {
        engine::Transform& eye = engine::Camera::main()->transform();
        eye.setRotation(engine::Quaternion::lookRotation(at - eye.position()));
        (gun.*fire)();
        run(1.0f);
    }

    // The frames measured must draw what the figure claims: both portals linked, in view (so each view camera
    // draws), their surfaces showing the view rather than the closed image, and the beam shown.
    void check(play::PortalGun& gun) {
        const engine::Camera& eye = *engine::Camera::main();
        for (play::Portal* portal : {gun.blue.get(), gun.red.get()})
            if (!portal || !portal->linked() || !portal->Cam || !portal->Mesh ||
                !play::CameraUtility::VisibleFromCamera(*portal->Mesh, eye) ||
                portal->Mesh->sharedMaterial()->getFloat(play::Portal::kCutoff) != 0.0f)
                throw std::runtime_error("a portal is not open, linked and in view");
        bool beam = false;
        for (play::Laser* laser : h_.scene().findObjectsOfType<play::Laser>())
            beam = beam || (laser->LR && laser->LR->isActiveAndEnabled() && laser->LR->positionCount() == 2);
        if (!beam) throw std::runtime_error("the laser beam is not shown");
    }

    engine::testing::Harness h_;
};

void BM_PlayHallWithPortalsAndBeam(benchmark::State& state) {
    PlayHall hall;
    for (auto _ : state) hall.frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayHallWithPortalsAndBeam)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
