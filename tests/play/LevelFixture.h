#pragma once
// The play loader's world: the hub's scenes with the loader of scene "Play" beside the hub (a combine root, the
// start and exit rooms, the speed-run time text), the game's content for the prop table and the "Finishrecources/"
// templates, and helpers that write map records the way the editor stores them.

#include <cstdint>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/math/Vector3.h"
#include "level/map/MapRecord.h"
#include "level/mechanisms/LinkRecord.h"
#include "level/props/PropsTable.h"
#include "play/level/PlayMapBuild.h"

namespace playtest {

class LevelFixture : public HubFixture {
protected:
    level::PropsTable props;
    level::SaveDataJSON map;

    void SetUp() override;

    const level::PropsID& prop(const std::string& name);
    // Appends a sector at the position with the given face records (each a prop name, the offset sector minus
    // face, and D7: shown "1"/"0" for walls, the mechanism id for active faces).
    void sector(engine::Vector3 position, const std::vector<level::SaveDataObject>& faces = {});
    level::SaveDataObject face(const std::string& name, engine::Vector3 offset, std::int32_t d7 = 1);
    // Appends a free object record of the prop.
    void object(const std::string& name, engine::Vector3 position, std::int32_t id = 0,
                std::vector<level::SaveDataLayer> links = {}, const std::string& timeOut = "0");
    static level::SaveDataLayer link(std::int32_t target, std::int32_t socket = 0);

    // Stores the map as the editor's test play (mode "Building", slot 1, map 2).
    void storeForTestPlay();
    // Stores a cached pack "Pack" of the given map ids (id 7, version 1700), every map being `map`, in the mode at
    // the start slot.
    void storePack(const std::string& mode, const std::vector<std::int32_t>& mapIds, std::int32_t slot);

    // Loads "Play" and runs its first frame: the level is built.
    play::PlayMapBuild& play();
    play::PlayMapBuild& loader() { return *play::PlayMapBuild::playMapBuild; }
    // Steps until the hub's pending switch replaced the scene; the new scene's name, "" when none came.
    std::string nextScene();
};

}  // namespace playtest
