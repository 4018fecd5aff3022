#pragma once
// The saver of the editor scene "Building": it loads the map being edited when the scene starts and turns the
// scene back into the map record, the dialogue record and the start-and-exit flag whenever the map is saved. It
// also holds the editor's link targets by mechanism id, the start and exit slots, and the two events the mechanism
// data listens to.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "level/map/MapKeys.h"
#include "level/map/MapRecord.h"
#include "level/mechanisms/MechanismRegistry.h"
#include "level/props/PropsTable.h"
#include "level/wires/WireBuilder.h"

namespace level {

class MapBuildSave : public engine::Behaviour {
public:
    using SaveDataJSON = ::level::SaveDataJSON;
    using SaveDataWalls = ::level::SaveDataWalls;
    using SaveDataObject = ::level::SaveDataObject;

    // A level-design material with its texture for design 0 and for every other design.
    struct levelDizain {
        std::shared_ptr<engine::Material> mat;
        std::shared_ptr<engine::Texture> Texture1;
        std::shared_ptr<engine::Texture> Texture2;
        ENGINE_REFLECT(levelDizain, mat, Texture1, Texture2)
    };

    // Creates an object from the template of this resource name at a world pose, under the parent (null: the
    // scene root), woken before it returns; null when there is no such template.
    using Instantiate = std::function<engine::GameObject*(const std::string& name, engine::Vector3 position,
                                                          engine::Quaternion rotation, engine::Transform* parent)>;

    // The saver that woke last; absent once it is destroyed.
    static engine::Ref<MapBuildSave> mapBuildSave;
    // Raised once the editor map is loaded.
    static engine::Event<> mapGenerationFinish;

    PropsTable Props;
    SaveDataJSON Saving;
    std::string SaveLevel;
    std::string SaveLevelDialog;
    MechanismRegistry MehAktiv;
    // Signal sources placed since the scene started; the placement tool numbers new sources by its count.
    std::vector<engine::Ref<engine::GameObject>> SignalAktiv;
    engine::Ref<WireBuilder> CurveLineRenderer;
    engine::Ref<engine::GameObject> gmStart;
    engine::Ref<engine::GameObject> gmExit;
    // Tints of the start-gun option images and of the level-design option images.
    std::vector<engine::Color> gun_Uis;
    std::int32_t id_gun_aktiv = 0;
    std::vector<engine::Color> levl_Uis;
    std::int32_t id_levl_aktiv = 0;
    std::int32_t id_levl_aktiv_bufer = 0;
    std::vector<levelDizain> LevelDizain;
    // A mechanism was placed or removed.
    engine::Event<> remove_obj;

    // Where the templates come from when set; the resource templates otherwise.
    Instantiate instantiate;

    // Scene values.
    ENGINE_REFLECT(MapBuildSave, CurveLineRenderer, gun_Uis, levl_Uis, LevelDizain)

    void awake() override;
    // Loads the prop table and the map named by the menu's slot and map id, then raises mapGenerationFinish.
    void start() override;

    // Reads SaveLevel into Saving and SaveLevelDialog into the map's dialogue record (an empty text leaves its
    // target as it is; a text that does not read logs an error and loads nothing), then builds every sector and
    // object in record order.
    void Load();
    // Builds one sector and its faces. Records too short for their kind, with a number that does not read or a
    // mechanism id outside 0..9999 are skipped with an error; a record whose id matches no prop is skipped.
    void LoadSector(const SaveDataWalls& sector);
    // Builds one free object by the same rules.
    void LoadObject(const SaveDataObject& record);

    // Writes the scene into the three keys of the map: sectors, then free objects (mechanisms and plain objects,
    // then gates, then sources), the dialogue record, the map record and the flag.
    void saveFast();
    // Appends the record of one sector with a record for each child whose name is a prop.
    void SaveSector(engine::GameObject& sector);
    // Appends the record of one free object; nothing when its name is no prop of a free-object kind. Links whose
    // target is absent are left out.
    void SaveObject(engine::GameObject& object);

    // Shows the loading page, then Save(id).
    void SaveGame(std::int32_t id);
    // saveFast; then for 1 the switch to "Play", for any other id the loading page goes again.
    void Save(std::int32_t saveInfo);
    // Raises remove_obj.
    void EventSinx();
    // Chooses a start-gun option and tints its image chosen, the others not.
    void Save_gun_start(std::int32_t id);
    // Chooses a level design; dizain_aply applies it.
    void Save_levl_start(std::int32_t id);
    void dizain_aply();

private:
    engine::GameObject* create(const PropsID& prop, engine::Vector3 position, engine::Quaternion rotation,
                               engine::Transform* parent);

    std::size_t sectorsLoaded_ = 0;
    std::size_t objectsLoaded_ = 0;
};

}  // namespace level
