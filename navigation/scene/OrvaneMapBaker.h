#pragma once
// The scene's navigation map: its bake settings, the navigation layers assigned to scene objects, and the map
// itself. At start it loads and starts the map file at Path; every frame it pumps the map's path requests. Baked
// builds a new map from the scene's colliders and saves it to Path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "engine/platform/TaskRunner.h"
#include "engine/reflect/Reflect.h"
#include "navigation/map/OrvaneMap.h"
#include "navigation/map/OrvaneMapLayer.h"
#include "navigation/scene/NavigationCodecs.h"
#include "navigation/scene/OrvaneMapBakerCore.h"

namespace navigation {

class OrvaneMapBaker : public engine::Behaviour {
public:
    // The first map any baker loaded, kept for the rest of the process.
    static std::shared_ptr<OrvaneMap> MainMap;

    // The baked box, from the baker's position.
    engine::Vector3 MapSize{100, 10, 100};
    float CellSize = 1;
    // Least vertical gap between two surfaces of one column.
    float MinHeight = 2;
    // Height window of merge squares.
    float MaxHeightLink = 0.1f;
    bool DrawCell = true;
    bool DrawLinks = false;
    std::string Path;
    // Objects with a navigation layer, and the layer id of each (same index); 0 is no layer.
    std::vector<engine::Ref<engine::GameObject>> Objects;
    std::vector<std::uint8_t> Layers;
    // The map's layer table and name as the scene gives them; the baker's map takes them when the baker wakes
    // and the map has no table yet.
    std::vector<OrvaneMapLayer> MapLayers;
    std::string MapName;
    ENGINE_REFLECT(OrvaneMapBaker, MapSize, CellSize, MinHeight, MaxHeightLink, DrawCell, DrawLinks, Path, Objects,
                   Layers, MapLayers, MapName)

    // The map being baked or served; never none.
    std::shared_ptr<OrvaneMap> Map = std::make_shared<OrvaneMap>();
    // What a loaded map's workers run on; none for the process's shared runner.
    std::shared_ptr<engine::TaskRunner> Runner;

    // Clamps the settings, gives the map the scene's layer table.
    void awake() override;
    // Load(Path).
    void start() override;
    // Pumps the map's path requests once it is started.
    void update() override;

    // Bakes the box into Map and saves it to Path, logging "Baked" and then the node count. The map is not
    // started: requests need the file loaded. Fails, with an error logged and nothing saved, on a cell size not
    // above 0, a bad layer table, an assigned layer the table lacks, or a failed save.
    engine::Result<> Baked();
    // Map.Save(Path).
    engine::Result<> Save();
    engine::Result<> Load() { return Load(Path); }
    // Sets Path, then (unless it is empty) reads the map file there and starts it with 2 workers; it becomes Map,
    // and MainMap when there is none yet. Fails, with an error logged and Map and MainMap as they were, when the
    // file cannot be read or decoded or the map does not start.
    engine::Result<> Load(const std::string& loadPath);

    // Records a navigation layer for an object: its own entry, else the first entry whose object is gone, else
    // the first of 10 new entries.
    void SetLayer(engine::GameObject& object, std::uint8_t layer);
    // The layer recorded for the object; 0 without entry.
    std::uint8_t GetLayer(const engine::GameObject* object) const;
    // True when some object is recorded with a layer other than 0.
    bool CheckLayers() const;
    bool IsNotLayerAssigned() const { return CheckLayers(); }

    // Each MapSize component below 10 becomes 10, a CellSize below 0.5 becomes 1, a MinHeight below 1 becomes 1
    // and a negative MaxHeightLink 0; run whenever the settings are edited.
    void ClampSettings();
    // The tool drawing of a selected baker, for this frame: the box, its sectors, the map's cells and links.
    void DrawSelected() const;

private:
    // The sectors the box is baked in: (segX, segZ) while segX × side < MapSize.X and likewise for Z.
    template <class Visit>
    void ForEachSector(Visit visit) const;

    float _sectorSize = 100;
    std::unique_ptr<OrvaneMapBakerCore> _bakerCore;
};

}  // namespace navigation
