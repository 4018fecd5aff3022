/*
 * Sets up the "Play" scene's objects and turns map records into the stored text the loader starts
 * from. SetUp reads the prop table and gives the hub fixture a builder for the scene; sector() and
 * object() append to one shared map, and a store call writes that map out as JSON beside the mode
 * and target keys. The order in a test is records first, then a store call, then play(): the
 * stored text is a snapshot, so a record appended later is absent from it.
 */
#include "LevelFixture.h"

#include <cstdlib>

#include "ContentTypes.h"
#include "engine/json/Record.h"
#include "engine/render/MeshCombiner.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapKeys.h"
#include "level/map/ObjectRecord.h"
#include "level/map/SectorRecord.h"
#include "level/props/PropsInfo.h"

namespace playtest {

void LevelFixture::SetUp() {
    if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
    registerContentTypes();
    HubFixture::SetUp();
    props = level::loadPropsInfo();
    // Captures nothing, so a derived fixture can copy it and wrap it in a builder of its own.
    // Scenes other than "Play" are left as they are.
    extraBuild = [](engine::Scene& scene) {
        if (scene.name() != "Play") return;
        engine::GameObject& level = scene.createObject("Level");
        engine::GameObject& start = scene.createObject("StartRoom");
        engine::GameObject& exit = scene.createObject("ExitRoom");
        level::Output& exitNode = exit.addComponent<level::Output>();
        auto& exitData = exit.addComponent<level::ObjDataSave>();
        exitData.ThisImout = &exitNode;
        engine::GameObject& time = scene.createObject("TimeViev");
        time.setActive(false);
        auto& loader = scene.createObject("PlayMapBuild").addComponent<play::PlayMapBuild>();
        loader.combineRoot = &level.transform();
        loader.combining = &level.addComponent<engine::MeshCombiner>();
        loader.StartRoom = &start;
        loader.exit = &exitData;
        loader.TimeViev = &time.addComponent<engine::Text>();
    };
}

const level::PropsID& LevelFixture::prop(const std::string& name) {
    const level::PropsID* found = props.findByName(name);
    EXPECT_TRUE(found) << name;
    return *found;
}

void LevelFixture::sector(engine::Vector3 position, const std::vector<level::SaveDataObject>& faces) {
    level::SaveDataWalls walls;
    // The sector's own record goes first in W and the faces follow in the order given.
    walls.W.push_back(level::writeSectorRecord(props[0], position));
    walls.W.insert(walls.W.end(), faces.begin(), faces.end());
    map.SaveDataWall.push_back(std::move(walls));
}

level::SaveDataObject LevelFixture::face(const std::string& name, engine::Vector3 offset, std::int32_t d7) {
    const level::PropsID& p = prop(name);
    level::FaceRecord record;
    record.offset = offset;
    // One number fills both fields: d7 = 5 gives a shown face with id 5, while 0 gives a hidden
    // one with id 0.
    record.shown = d7 != 0;
    record.ID_Mexanizm = d7;
    return level::writeFaceRecord(p, record);
}

void LevelFixture::object(const std::string& name, engine::Vector3 position, std::int32_t id,
                          std::vector<level::SaveDataLayer> links, const std::string& timeOut) {
    level::ObjectRecord record;
    record.position = position;
    record.ID_Mexanizm = id;
    record.A.B = std::move(links);
    record.TimeDeaktiv = timeOut;
    map.SaveDataObject.push_back(level::writeObjectRecord(prop(name), record));
}

level::SaveDataLayer LevelFixture::link(std::int32_t target, std::int32_t socket) {
    level::SaveDataLayer made;
    made.ID = target;
    made.Outp = socket;
    return made;
}

void LevelFixture::storeForTestPlay() {
    store->setString("GameMode", "Building");
    store->setInt("MapPackTarget", 1);
    store->setInt("TargetMapID", 2);
    // The numbers in of(1, 2) have to match the MapPackTarget and TargetMapID stored above.
    store->setString(level::MapKeys::of(1, 2).Save, engine::json::write(map));
}

void LevelFixture::storePack(const std::string& mode, const std::vector<std::int32_t>& mapIds, std::int32_t slot) {
    store->setString("GameMode", mode);
    store->setString("MapKeyTarget", "Pack");
    play::SaveDataSlot slots;
    for (std::int32_t id : mapIds) {
        slots.slotSave.push_back({id});
        // For map id 11 the key is "Pack|11Save", its prefix being the MapKeyTarget value.
        store->setString("Pack|" + engine::text::intText(id) + "Save", engine::json::write(map));
    }
    play::PackData pack;
    pack.id = 7;
    pack.Time = 1700;
    // The slot list is JSON text held inside the pack's own JSON, so it is written out before the
    // pack.
    pack.MapsJson = engine::json::write(slots);
    store->setString("Pack", engine::json::write(pack));
    store->setInt("Pack|StartSlot", slot);
}

play::PlayMapBuild& LevelFixture::play() {
    load("Play");
    h.step();
    return loader();
}

std::string LevelFixture::nextScene() {
    // Compares addresses and not names, so a fresh scene of the same name counts as a switch. A
    // result of "" has cost ten steps of game time.
    engine::Scene* before = &h.runtime().activeScene();
    for (int i = 0; i < 10 && &h.runtime().activeScene() == before; ++i) h.step();
    return &h.runtime().activeScene() == before ? "" : h.runtime().activeScene().name();
}

}  // namespace playtest
