/*
 * Moves the edited map between the preference store and the scene. On start the stored texts are
 * parsed, and the records become objects made from templates chosen by prop id. On save the scene
 * is searched by tag, and new records are built from names, transforms and mechanism data. The
 * object's name ties the two directions together: loading gives it the prop's name, and saving
 * finds the prop by that name. The prop table must be loaded before any record is built or saved.
 */
#include "level/map/MapBuildSave.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "level/dialog/MapDialogs.h"
#include "level/map/FaceRecord.h"
#include "level/map/ObjectRecord.h"
#include "level/map/RecordFields.h"
#include "level/map/SectorRecord.h"
#include "level/map/SettingsHub.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"
#include "level/props/PropsInfo.h"

namespace level {

namespace {

using Kind = PropsID::OPTIONS;

constexpr const char* kTemplateFolder = "Buildresources/";

constexpr engine::Color kOptionChosen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kOptionOther{0.5f, 0.5f, 0.5f, 1.0f};

// Compares in 64 bits, so a negative choice matches no index and leaves every image grey. With
// three images and choice 1 the tints are grey, green, grey.
void tintOptions(std::vector<engine::Color>& images, std::int32_t chosen) {
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = static_cast<std::int64_t>(i) == chosen ? kOptionChosen : kOptionOther;
}

// Null ends the caller's work on this object: while loading, the object stays in the scene without
// its mechanism data; while saving, it gets no record.
ObjDataSave* dataOf(engine::GameObject& object) {
    auto* data = object.getComponent<ObjDataSave>();
    if (!data) engine::Log::error("\"" + object.name() + "\" has no ObjDataSave; its mechanism data is left out");
    return data;
}

// The links of a source or gate whose target still lives; a stale link would name a dead id in the saved map.
SaveLayerMas liveLinks(const SaveLayerMas& links) {
    SaveLayerMas live;
    for (const SaveDataLayer& link : links.B)
        if (editorLinkTarget(link.ID)) live.B.push_back(link);
    return live;
}

// A trigger whose template has no volume is saved as a volume of one cell at the trigger.
engine::Vector3 triggerEnd(engine::GameObject& object) {
    auto* volume = object.getComponent<TriggerScale>();
    engine::Transform* end = volume ? volume->endPoint.get() : nullptr;
    return end ? end->position() : object.transform().position();
}

}  // namespace

engine::Ref<MapBuildSave> MapBuildSave::mapBuildSave;
engine::Event<> MapBuildSave::mapGenerationFinish;

void MapBuildSave::awake() {
    // Number texts are culture-free in this engine, so there is no culture to set here.
    mapBuildSave = this;
}

void MapBuildSave::start() {
    // Load leaves Saving untouched when the map text is empty or does not read, so it is emptied
    // beforehand.
    Saving = {};
    Props = loadPropsInfo();
    const MapKeys keys = MapKeys::current(engine::prefs::Preferences::store());
    SaveLevel = engine::prefs::Preferences::store().getString(keys.Save);
    SaveLevelDialog = engine::prefs::Preferences::store().getString(keys.SaveDialogs);
    Load();
    // Raised even when a text did not read, so a listener can't take it as proof that the map has
    // content.
    mapGenerationFinish.raise();
}

void MapBuildSave::Load() {
    if (!SaveLevel.empty()) {
        auto parsed = readMapRecord(SaveLevel);
        if (parsed)
            Saving = std::move(parsed).value();
        else
            engine::Log::error("The map record does not read (" + parsed.error() + "); nothing of it is loaded");
    }
    if (!SaveLevelDialog.empty()) {
        auto parsed = engine::json::read<SaveDialogJSON>(SaveLevelDialog);
        if (parsed)
            gameObject().scene().service<MapDialogs>().SavingDialogs = std::move(parsed).value();
        else
            engine::Log::error("The dialogue record does not read (" + parsed.error() + "); it is not loaded");
    }
    // The counts name records in log messages. They restart with each load, so a number is the
    // record's position in its list, counted from 0.
    sectorsLoaded_ = 0;
    objectsLoaded_ = 0;
    // Sectors come first, so a "FinishTrigger" or "StartPoint" among the free objects replaces the
    // exit or start door that a sector put in the slot.
    for (const SaveDataWalls& sector : Saving.SaveDataWall) LoadSector(sector);
    for (const SaveDataObject& record : Saving.SaveDataObject) LoadObject(record);
}

engine::GameObject* MapBuildSave::create(const PropsID& prop, engine::Vector3 position, engine::Quaternion rotation,
                                         engine::Transform* parent) {
    const std::string name = kTemplateFolder + prop.Name;
    engine::GameObject* made = instantiate
                                   ? instantiate(name, position, rotation, parent)
                                   : engine::resources::Templates::instantiate(name, position, rotation, parent);
    // The bare prop name, without the template folder, is what saving looks up in the table; under
    // another name the object would be left out of the next save.
    if (made) made->setName(prop.Name);
    return made;
}

// Goes through the records in order and carries the position and transform of the sector object
// over to the faces after it. A face read before a sector object exists is placed from the world
// origin and has no parent. A record that can't be used is passed over and the rest are still
// built.
void MapBuildSave::LoadSector(const SaveDataWalls& sector) {
    const std::size_t sectorIndex = sectorsLoaded_++;
    engine::Vector3 origin = engine::Vector3::zero();
    engine::Transform* parent = nullptr;
    for (std::size_t k = 0; k < sector.W.size(); ++k) {
        RecordFields fields(sector.W[k], "sector " + std::to_string(sectorIndex) + ", record " + std::to_string(k));
        auto id = fields.integer(0);
        if (!id) continue;
        if (*id == 0) {
            // Every sector is built from entry 0 of the table, the sector prop.
            if (Props.empty()) continue;
            auto position = readSectorOrigin(fields);
            if (!position) continue;
            engine::GameObject* made = create(Props[0], *position, engine::Quaternion::identity(), nullptr);
            if (!made) continue;
            // Set only once the object exists, so a failed sector record leaves the parent and
            // origin as they were.
            parent = &made->transform();
            origin = *position;
            continue;
        }
        // One id may match several table entries; each entry of a wall kind reads the record by
        // its own rules and builds its own object.
        for (const PropsID* prop : Props.findById(*id)) {
            if (prop->opt != Kind::Wall && prop->opt != Kind::WallAktiv) continue;
            auto face = readFaceRecord(fields, *prop);
            if (!face) continue;
            // Undoes the subtraction made on save: with the sector at x 10 and a stored offset of
            // 2, the face goes to x 8. The result is a world position, although the face has a
            // parent.
            engine::GameObject* made =
                create(*prop, origin - face->offset, engine::Quaternion::euler(face->euler), parent);
            if (!made) continue;
            if (prop->opt == Kind::Wall) {
                // Every face starts shown: wall joining hides the touching ones again as they wake.
                if (prop->Name == "_DoorStart") gmStart = made;
                continue;
            }
            ObjDataSave* data = dataOf(*made);
            if (!data) continue;
            data->ID_Mexanizm = face->ID_Mexanizm;
            // Registered under its id so that the links of gates and sources, which load after the
            // sectors, can find it.
            MehAktiv.store(face->ID_Mexanizm, *data);
            if (prop->Name == "_DoorExit") {
                gmExit = made;
            } else if (prop->Name == "SecretPanel") {
                // The generation call takes no arguments, so the states must be in the data before
                // it.
                data->SecretPanel = face->SecretPanel;
                data->GenerationSecretPanel();
            }
        }
    }
}

void MapBuildSave::LoadObject(const SaveDataObject& record) {
    // The count goes up even when the record is then skipped, which keeps later messages in step
    // with the list.
    RecordFields fields(record, "object " + std::to_string(objectsLoaded_++));
    auto id = fields.integer(0);
    if (!id) return;
    for (const PropsID* prop : Props.findById(*id)) {
        if (!isFreeObjectKind(prop->opt)) continue;
        auto object = readObjectRecord(fields, *prop);
        if (!object) continue;
        engine::GameObject* made = create(*prop, object->position, engine::Quaternion::euler(object->euler), nullptr);
        if (!made) continue;
        // Plain objects carry no mechanism data; the two named ones fill the start and exit slots,
        // and where several exist the last one loaded holds the slot.
        if (prop->opt == Kind::DefoltMex) {
            if (prop->Name == "FinishTrigger") gmExit = made;
            if (prop->Name == "StartPoint") gmStart = made;
            continue;
        }
        ObjDataSave* data = dataOf(*made);
        if (!data) continue;
        data->ID_Mexanizm = object->ID_Mexanizm;
        // The registry holds what links can point at. A Button is a source and no target, so its
        // id stays in its own data alone.
        if (prop->opt != Kind::Button) MehAktiv.store(object->ID_Mexanizm, *data);
        // Zone mechanisms take their own fields and have no links to spawn, so they end here.
        if (prop->opt == Kind::MehAktiv) {
            data->takeZoneFields(*object, prop->Name);
            continue;
        }
        // The links can be moved out because each matching prop reads the record afresh.
        data->A = std::move(object->A);
        if (prop->opt == Kind::Button) {
            data->TimeDeaktiv = object->TimeDeaktiv;
            // A trigger whose template has no volume keeps its links and time, and its stored end
            // is not used.
            auto* volume = prop->Name == "Trigger" ? made->getComponent<TriggerScale>() : nullptr;
            if (volume) volume->StretchTo(object->triggerEnd);
        }
        // Comes last, so that the links, the time and the stretched volume are in place when it
        // runs.
        data->SpawnGeneration();
    }
}

void MapBuildSave::saveFast() {
    // SaveSector and SaveObject append, so without this a second save would write every record
    // twice.
    Saving = {};
    engine::Scene& scene = gameObject().scene();
    for (engine::GameObject* sector : scene.findAllWithTag("Sector")) SaveSector(*sector);

    // Load builds in record order. Saving mechanisms before gates, and gates before sources, means
    // that a mechanism is already registered when a gate or source linking to it is built.
    std::vector<engine::GameObject*> groups[3];
    for (engine::GameObject* object : scene.findAllWithTag("SaveObject")) {
        for (const PropsID& prop : Props.entries()) {
            // An object whose name is in no table entry joins no group and is not saved.
            if (prop.Name != object->name()) continue;
            if (prop.opt == Kind::MehAktiv || prop.opt == Kind::DefoltMex) groups[0].push_back(object);
            if (prop.opt == Kind::Logic) groups[1].push_back(object);
            if (prop.opt == Kind::Button) groups[2].push_back(object);
        }
    }
    for (const auto& group : groups)
        for (engine::GameObject* object : group) SaveObject(*object);

    engine::prefs::PreferenceStore& store = engine::prefs::Preferences::store();
    // Worked out at each save, so the texts go to the map that is current now, which need not be
    // the one loaded at start.
    const MapKeys keys = MapKeys::current(store);
    SaveLevelDialog = engine::json::write(scene.service<MapDialogs>().SavingDialogs);
    store.setString(keys.SaveDialogs, SaveLevelDialog);
    SaveLevel = engine::json::write(Saving);
    store.setString(keys.Save, SaveLevel);
    // The flag is 1 only while both objects are present; a map with a start and no exit stores 0.
    store.setInt(keys.ExitEndStart, gmExit && gmStart ? 1 : 0);
}

// Builds the sector's own record first and then one for each usable child, in child order.
// Children are found by name, so a renamed face is left out.
void MapBuildSave::SaveSector(engine::GameObject& sector) {
    SaveDataWalls walls;
    const engine::Transform& frame = sector.transform();
    const engine::Vector3 origin = frame.position();
    const PropsID* sectorProp = Props.findByName(sector.name());
    // A sector whose name is no prop still gets an empty first record, which keeps the faces from
    // W[1] onward.
    walls.W.push_back(sectorProp ? writeSectorRecord(*sectorProp, origin) : SaveDataObject{});

    for (std::size_t i = 0; i < frame.childCount(); ++i) {
        engine::GameObject& child = frame.getChild(i)->gameObject();
        // A destroyed child counts as absent; one that is no prop would give a record no reader can place.
        if (!child.isAlive()) continue;
        const PropsID* prop = Props.findByName(child.name());
        if (!prop) continue;
        FaceRecord face;
        // The sector's position minus the face's, both in world space, because LoadSector
        // subtracts this from the origin: sector x 10 and face x 8 store 2.
        face.offset = origin - child.transform().position();
        face.euler = child.transform().eulerAngles();
        if (prop->opt == Kind::Wall) {
            // Wall joining hides a face by disabling its renderer; a face without one is never hidden.
            const auto* renderer = child.getComponent<engine::MeshRenderer>();
            face.shown = !renderer || renderer->enabled();
        }
        if (prop->opt == Kind::WallAktiv) {
            ObjDataSave* data = dataOf(child);
            // Leaves out this face alone; the sector's other faces are still saved.
            if (!data) continue;
            face.ID_Mexanizm = data->ID_Mexanizm;
            face.SecretPanel = data->SecretPanel;
        }
        walls.W.push_back(writeFaceRecord(*prop, face));
    }
    Saving.SaveDataWall.push_back(std::move(walls));
}

void MapBuildSave::SaveObject(engine::GameObject& object) {
    const PropsID* prop = Props.findByName(object.name());
    if (!prop || !isFreeObjectKind(prop->opt)) return;
    ObjectRecord record;
    record.position = object.transform().position();
    record.euler = object.transform().eulerAngles();
    // A plain object has no mechanism data, so its record keeps the default values beyond position
    // and angles.
    if (prop->opt != Kind::DefoltMex) {
        ObjDataSave* data = dataOf(object);
        if (!data) return;
        record.ID_Mexanizm = data->ID_Mexanizm;
        record.A = liveLinks(data->A);
        // Copied whatever the kind, since the data object holds all of these fields; only the
        // trigger's end depends on the prop.
        record.TimeDeaktiv = data->TimeDeaktiv;
        record.FogColor = data->FogColor;
        record.LighetColor = data->LighetColor;
        record.ScyBoxColor = data->ScyBoxColor;
        record.FogDistans = data->FogDistans;
        record.FogLerpSpeed = data->FogLerpSpeed;
        record.Dialogs = data->Dialogs;
        if (prop->opt == Kind::Button && prop->Name == "Trigger") record.triggerEnd = triggerEnd(object);
    }
    Saving.SaveDataObject.push_back(writeObjectRecord(*prop, record));
}

void MapBuildSave::SaveGame(std::int32_t id) {
    // The hub is optional: without one no page is shown, but the map is still saved.
    if (SettingsHub* hub = SettingsHub::found()) hub->showLoadingPage(true);
    Save(id);
}

void MapBuildSave::Save(std::int32_t saveInfo) {
    // Runs before the hub is looked up, so the map is stored even without one, and is complete in
    // the store before the switch to "Play".
    saveFast();
    SettingsHub* hub = SettingsHub::found();
    if (!hub) return;
    if (saveInfo == 1)
        hub->SwitchToScene("Play");
    else
        hub->showLoadingPage(false);
}

void MapBuildSave::EventSinx() { remove_obj.raise(); }

void MapBuildSave::Save_gun_start(std::int32_t id) {
    id_gun_aktiv = id;
    tintOptions(gun_Uis, id_gun_aktiv);
}

void MapBuildSave::Save_levl_start(std::int32_t id) { id_levl_aktiv_bufer = id; }

// A picked design waits in the buffer until this runs: after picking 2 and then 1, only 1 takes
// effect. The option tints follow the applied design, not the picked one.
void MapBuildSave::dizain_aply() {
    id_levl_aktiv = id_levl_aktiv_bufer;
    tintOptions(levl_Uis, id_levl_aktiv);
    // Id 0 gives Texture1, while 1 and 2 alike give Texture2. An entry without a material is
    // passed over.
    for (const levelDizain& design : LevelDizain)
        if (design.mat) design.mat->setTexture("_MainTex", id_levl_aktiv != 0 ? design.Texture2 : design.Texture1);
}

}  // namespace level
