/*
 * Runs the editor's building tool, from the ghost that follows the view to the placed or deleted
 * object. Each physics step updates the aimed settings handle, the delete highlight and the
 * ghost's pose; bild later places from the pose and the hit that step left behind. New objects go
 * through create, and mechanisms and sources take their ids from the lists of the MapBuildSave.
 * Changes that can affect links schedule a delayed LaunchProjectile. Delete mode stores its choice
 * in destroi or destroiZamena, which sectordistroi then uses up.
 */
#include "editor/placement/Building.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/placement/EditorLayers.h"
#include "editor/placement/GridSnap.h"
#include "editor/placement/SettingsPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Templates.h"
#include "level/map/MapBuildSave.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"
#include "level/props/PropsInfo.h"

namespace editor {

namespace {

using Kind = level::PropsID::OPTIONS;

constexpr const char* kTemplateFolder = "Buildresources/";
constexpr const char* kGhostFolder = "Preview/";
constexpr const char* kPlainWall = "_wallBlack1";
constexpr float kParkedDistanceSquared = 1e-10f;

// Plain faces that delete mode turns back into a plain wall instead of taking the whole sector.
constexpr std::array<std::string_view, 5> kRemovableWalls{"_start", "_glassRoom", "_floor1", "_wallVentilation",
                                                          "_water"};

// An empty reference is ignored, so a panel may leave buttons unassigned.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->setActive(shown);
}

// The start and the exit come in two forms: free objects, which can simply be destroyed, and faces
// of a sector, which need a wall put back in their place. ExitStart chooses by these names.
bool isStartOrExitObject(const std::string& name) { return name == "FinishTrigger" || name == "StartPoint"; }
bool isStartOrExitFace(const std::string& name) { return name == "_DoorExit" || name == "_DoorStart"; }

engine::Quaternion eulerOf(float x, float y, float z) { return engine::Quaternion::euler({x, y, z}); }

}  // namespace

engine::Ref<Building> Building::_building;

void Building::awake() {
    EditorLayers::name();
    // Zero counts as not configured; a mask that was set beforehand is kept.
    if (layerDelet == 0)
        layerDelet = static_cast<std::int32_t>(EditorLayers::mask(EditorLayers::kDefault) |
                                               EditorLayers::mask(EditorLayers::kSectorChild));
}

void Building::start() {
    MehanizmViev = static_cast<std::int32_t>(EditorLayers::mask(EditorLayers::kMechanismSetting));
    _building = this;
    // The lambda reads _building each time it is called, so it follows the current tool instead of
    // holding on to this one.
    PropPicker::findWith([]() -> level::PropPicker* { return _building.get(); });
    engine::RenderSettings::of(gameObject().scene()).setFogDensity(kEditorFogDensity);
    cam = engine::Camera::main();
}

void Building::onDestroy() {
    // Only the registered tool clears the reference; one that started later and took it over stays
    // registered.
    if (_building.get() == this) _building.reset();
}

level::MapBuildSave* Building::saver() const { return level::MapBuildSave::mapBuildSave.get(); }

// Uses the saver's table when it has entries. Otherwise the content table is loaded once, on first
// need, and kept for the rest of the program, so the returned reference stays valid.
const level::PropsTable& Building::props() const {
    if (const level::MapBuildSave* save = saver(); save && !save->Props.empty()) return save->Props;
    static const level::PropsTable fromContent = level::loadPropsInfo();
    return fromContent;
}

engine::Ray Building::centreRay() const {
    // (0.5, 0.5) is the centre of the view. Without a camera the ray is a default one, so callers
    // check cam before they rely on a hit.
    if (const engine::Camera* camera = cam.get()) return camera->viewportPointToRay({0.5f, 0.5f, 0.0f});
    return {};
}

void Building::setCullingLayer(int layer, bool shown) {
    engine::Camera* camera = cam.get();
    if (!camera) return;
    const int bit = static_cast<int>(EditorLayers::mask(layer));
    // Only the one bit is set or cleared; the other layers keep their state.
    camera->setCullingMask(shown ? camera->cullingMask() | bit : camera->cullingMask() & ~bit);
}

// ---- every physics step ----

void Building::fixedUpdate() {
    hoverSettingsHandle();
    if (DeleteMode) deleteHover();
    noticeNewGhost();
    poseGhost();
}

void Building::hoverSettingsHandle() {
    engine::RaycastHit handle;
    const engine::Ray ray = centreRay();
    // DeletOFF removes the handle layer from MehanizmViev, so in delete mode no handle is aimed at
    // and a lit one falls back to its normal look.
    const bool aimed =
        cam && engine::Physics::raycast(ray.origin, ray.direction, handle, kHandleReach,
                                        static_cast<std::uint32_t>(MehanizmViev), engine::TriggerHits::Include);
    // Once setings holds a handle, neither branch runs again until the aim leaves, so colours and
    // buttons are not set anew on every step.
    if (aimed && !setings) {
        engine::ParticleSystem* particles =
            handle.collider ? handle.collider->getComponent<engine::ParticleSystem>() : nullptr;
        setings = particles;
        if (particles) {
            particles->setStartColor(kHandleAimedColour);
            particles->setStartSize(kHandleAimedSize);
        }
        show(SetingsButton, true);
        show(Components, false);
    } else if (!aimed && setings) {
        setings->setStartColor(kHandleColour);
        setings->setStartSize(kHandleSize);
        show(SetingsButton, false);
        show(Components, true);
        setings.reset();
    }
}

void Building::noticeNewGhost() {
    // target_shek is the ghost seen on the last step. Losing a ghost is only recorded here;
    // DestroyPreview restores the interface.
    if (target == target_shek) return;
    target_shek = target;
    if (!target) return;
    setCullingLayer(EditorLayers::kMechanismSetting, false);
    show(build_button, true);
    const bool turns = PropsID && PropsID->rotation;
    show(RotationRighet, turns);
    show(RotationLeft, turns);
}

// A prop with FlyBuilding always floats; one with FlyAndWallBuilding floats only while the player
// has switched flyBuilding on.
bool Building::flyPose() const {
    if (!PropsID) return false;
    return (flyBuilding && PropsID->FlyAndWallBuilding) || PropsID->FlyBuilding;
}

void Building::poseGhost() {
    BuildingPreview* ghost = target.get();
    const engine::Camera* camera = cam.get();
    if (!ghost || !camera || !camera->enabled()) return;
    // Both start at zero on each step, so a face the prop refuses does not leave the ghost at the
    // last accepted place.
    pos_position = engine::Vector3::zero();
    pos_rotation = engine::Vector3::zero();
    // A trigger being sized skips the surface pose even if its prop does not fly, because its far
    // corner has to follow the view.
    if (!flyPose() && !TriggerScale) {
        poseOnSurface(*ghost);
        return;
    }
    const engine::Transform& view = camera->transform();
    pos_position = snap(view.position() + view.forward() * flyBuildingDistance);
    if (TriggerScalePreview* sizing = TriggerScale.get()) {
        // While a trigger is sized the ghost stays; only its far corner follows the view.
        if (engine::Transform* end = sizing->endPoint.get()) end->setPosition(pos_position);
        return;
    }
    ghost->transform().setPositionAndRotation(
        pos_position, eulerOf(static_cast<float>(ugolFlyX), static_cast<float>(ugolFlyY), static_cast<float>(ugol)));
}

bool Building::faceAccepts(const level::PropsID& prop, const engine::Transform& face) const {
    // pol takes faces at 90, potolok at 270 and stena at 0, while vezde takes any angle. A prop
    // may have several of these flags, and one match is enough.
    const int angle = faceAngle(face);
    return (prop.pol && angle == 90) || (prop.potolok && angle == 270) || (prop.stena && angle == 0) || prop.vezde;
}

void Building::poseOnSurface(BuildingPreview& ghost) {
    const engine::Ray ray = centreRay();
    engine::Transform& frame = ghost.transform();
    if (!engine::Physics::raycast(ray.origin, ray.direction, hit, kFaceReach,
                                  EditorLayers::mask(EditorLayers::kSectorChild))) {
        // Clearing the hit matters beyond this step: placeOnSurface reads it and places nothing
        // when it holds no face.
        hit = {};
        frame.setPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
        return;
    }
    engine::GameObject* face = hit.gameObject();
    const bool accepted = face && PropsID && faceAccepts(*PropsID, face->transform());
    const float roll = static_cast<float>(ugol);
    // These props take the face's own position without snapping, since they must cover it exactly.
    // The others use the hit point, snapped to the grid further down.
    if (PropsID && PropsID->sector_position) {
        if (accepted) {
            pos_position = face->transform().position();
            pos_rotation = face->transform().localEulerAngles();
        }
        frame.setPositionAndRotation(pos_position, eulerOf(pos_rotation.x, pos_rotation.y, roll));
        return;
    }
    if (accepted) {
        pos_position = hit.point;
        prevu = &face->transform();
        pos_rotation = wholeDegrees(face->transform().eulerAngles());
    }
    pos_position = snap(pos_position);
    // The face's own roll gives way to the tool's.
    frame.setPositionAndRotation(pos_position,
                                 engine::Quaternion::euler(wholeDegrees({pos_rotation.x, pos_rotation.y, roll})));
}

// ---- choosing and turning ----

void Building::LoadPreview(const level::PropsID& prop) {
    // The old ghost goes first, so it is gone even when the new prop turns out to have no ghost
    // template.
    dropGhost();
    PropsID = prop;
    for (const auto* button : {&UIFlyBuildAktiv, &FlyBuildDeaktiv, &UIRotUP, &UIRotDown, &UIRotFORWARD, &UIRotBACK})
        show(*button, false);
    flyBuilding = false;
    if (prop.FlyAndWallBuilding) show(UIFlyBuildAktiv, true);
    if (prop.FlyBuilding)
        for (const auto* button : {&UIRotUP, &UIRotDown, &UIRotFORWARD, &UIRotBACK}) show(*button, true);
    ugol = 0;
    // A floating ghost starts at Euler angles (90, 0, 0); one quarter turn up makes that (180, 0,
    // 0).
    ugolFlyX = 90;
    ugolFlyY = 0;
    const std::string name = kGhostFolder + prop.Name;
    // Without a template the prop stays chosen but there is no ghost, so bild does nothing.
    if (!engine::resources::Templates::load(name)) return;
    engine::GameObject* made =
        engine::resources::Templates::instantiate(name, engine::Vector3::zero(), engine::Quaternion::identity());
    if (!made) return;
    target = made->getComponent<BuildingPreview>();
    // Posing and placing both work through BuildingPreview, so an instance without one is of no
    // use and is destroyed below.
    if (target) return;
    engine::Log::error("The ghost \"" + name + "\" has no BuildingPreview; it is not used");
    engine::destroy(made);
}

void Building::flyBuildingAktiv() {
    // flyPose reads this flag only for props with FlyAndWallBuilding; for others it has no effect
    // on the pose.
    flyBuilding = true;
    for (const auto* button : {&UIRotUP, &UIRotDown, &UIRotFORWARD, &UIRotBACK}) show(*button, true);
}

void Building::flyBuildingDeaktiv() {
    flyBuilding = false;
    for (const auto* button : {&UIRotUP, &UIRotDown, &UIRotFORWARD, &UIRotBACK}) show(*button, false);
}

// Quarter turns; the angles are never wrapped, since any multiple of 90 is a valid angle.
void Building::TargetRotationleft() {
    // ugol is the roll both on a surface and in free flight, whereas ugolFlyX and ugolFlyY below
    // affect only a floating ghost. All three are reset by LoadPreview.
    if (target) ugol += 90;
}
void Building::TargetRotationrighet() {
    if (target) ugol -= 90;
}
void Building::TargetRotationUP() {
    if (target) ugolFlyX += 90;
}
void Building::TargetRotationrDown() {
    if (target) ugolFlyX -= 90;
}
void Building::TargetRotationFORWARD() {
    if (target) ugolFlyY += 90;
}
void Building::TargetRotationrBACK() {
    if (target) ugolFlyY -= 90;
}

void Building::dropGhost() {
    BuildingPreview* ghost = target.get();
    if (!ghost) return;
    // The ghost gets to clean up while it still exists; target is emptied at once so that no later
    // code in the same step uses it.
    ghost->remove_previe();
    engine::destroy(&ghost->gameObject());
    target.reset();
}

void Building::DestroyPreview() {
    if (!target) return;
    PropsID.reset();
    dropGhost();
    // Undoes the hiding that noticeNewGhost did when the ghost appeared.
    setCullingLayer(EditorLayers::kMechanismSetting, true);
    show(UIDefolt, true);
    show(UISettings, true);
    show(UIBuild, false);
}

// ---- placing ----

engine::GameObject* Building::create(const std::string& resource, const std::string& name, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* made = engine::resources::Templates::instantiate(resource, position, rotation, parent);
    if (!made) return nullptr;
    // The name has to be the prop's name: deleteHover finds the prop by it, and ExitStart tells
    // doors from free objects by it.
    made->setName(name);
    perent = made;
    return made;
}

bool Building::registerMechanism(engine::GameObject& object) {
    level::MapBuildSave* save = saver();
    level::ObjDataSave* data = object.getComponent<level::ObjDataSave>();
    if (!save || !data) return false;
    // Ids are positions in the list; a deleted object keeps its dead entry, so an id is never given twice.
    const auto id = static_cast<std::int32_t>(save->MehAktiv.size());
    if (!save->MehAktiv.store(id, *data)) {
        engine::Log::error("No mechanism id is left for \"" + object.name() + "\"");
        return false;
    }
    // Written only once the list has accepted the entry, so a refused object keeps the id it had.
    data->ID_Mexanizm = id;
    return true;
}

bool Building::registerSource(engine::GameObject& object) {
    level::MapBuildSave* save = saver();
    level::ObjDataSave* data = object.getComponent<level::ObjDataSave>();
    if (!save || !data) return false;
    // The size before the append is the new index: with three sources stored, the next one gets 3.
    // Sources and mechanisms are counted separately, so the same number can occur in both lists.
    data->ID_Mexanizm = static_cast<std::int32_t>(save->SignalAktiv.size());
    save->SignalAktiv.emplace_back(&object);
    return true;
}

void Building::LaunchProjectile() {
    // Runs after a delay, so the saver is looked up again here instead of being captured earlier.
    if (level::MapBuildSave* save = saver()) save->EventSinx();
}

void Building::pruneLinksAfter(float delay) {
    invoke(
        "LaunchProjectile", [this] { LaunchProjectile(); }, delay);
}

void Building::bild() {
    BuildingPreview* ghost = target.get();
    if (!ghost || !ghost->vspomogatel || !PropsID) return;
    // A copy, so the prop stays valid during the whole placement even though DestroyPreview resets
    // PropsID.
    const level::PropsID prop = *PropsID;
    // placeTrigger returns false only when the ghost has no volume to size; the trigger is then
    // placed like any other prop.
    if (prop.Name == "Trigger" && placeTrigger(*ghost)) return;
    engine::GameObject* made = flyPose() ? placeFree(prop) : placeOnSurface(prop);
    if (made && prop.removePreviev) DestroyPreview();
}

bool Building::placeTrigger(BuildingPreview& ghost) {
    // A trigger takes two presses. The first stores the sizing component, which makes poseGhost
    // hold the ghost still and move its endPoint; the second creates the trigger and stretches it
    // to that point.
    if (!TriggerScale) {
        TriggerScale = ghost.getComponent<TriggerScalePreview>();
        // A ghost without a volume to size is placed at once.
        return static_cast<bool>(TriggerScale);
    }
    const engine::Transform& pose = ghost.transform();
    engine::GameObject* made =
        create(std::string(kTemplateFolder) + "Trigger", "Trigger", pose.position(), pose.rotation(), nullptr);
    // The end point belongs to the ghost, so it is read before TriggerScale is emptied, and
    // DestroyPreview must come after StretchTo.
    engine::Transform* end = TriggerScale->endPoint.get();
    TriggerScale.reset();
    // If nothing was created the ghost stays and sizing has ended, so the next press starts sizing
    // again.
    if (!made) return true;
    auto* volume = made->getComponent<level::TriggerScale>();
    if (volume && end) volume->StretchTo(end->position());
    registerSource(*made);
    DestroyPreview();
    return true;
}

engine::GameObject* Building::placeOnSurface(const level::PropsID& prop) {
    // This is the face found by the last poseOnSurface, not a new raycast.
    engine::GameObject* face = hit.gameObject();
    if (!face) return nullptr;
    if (prop.vorls_vs_sector) {
        level::MapBuildSave* save = saver();
        engine::Ref<engine::GameObject>* slot = nullptr;
        if (save && prop.Name == "_DoorExit") slot = &save->gmExit;
        if (save && prop.Name == "_DoorStart") slot = &save->gmStart;
        // A door placed again on its own face is replaced once, not twice into the same cell.
        if (slot && slot->get() != face) ExitStart(*slot);
        engine::GameObject* made = wallGen(*face, prop);
        // The slot takes the new door only when it was made; on failure wallGen has put the old
        // face back.
        if (slot && made) *slot = made;
        return made;
    }
    if (prop.Name == "_Sector") {
        const engine::Transform& at = face->transform();
        // A face at (1, 0, 0) that looks along (1, 0, 0) puts the new sector at (3, 0, 0). Its
        // rotation is always identity, however the face or the ghost is turned.
        return create("_Sector", "_Sector", at.position() + at.forward() * 2.0f, engine::Quaternion::identity(),
                      nullptr);
    }
    return placeFree(prop);
}

engine::GameObject* Building::placeFree(const level::PropsID& prop) {
    BuildingPreview* ghost = target.get();
    if (!ghost) return nullptr;
    const engine::Transform& pose = ghost->transform();
    level::MapBuildSave* save = saver();
    engine::Ref<engine::GameObject>* slot = nullptr;
    // FinishTrigger shares gmExit with _DoorExit, and StartPoint shares gmStart with _DoorStart,
    // so placing one form removes the other.
    if (save && prop.Name == "FinishTrigger") slot = &save->gmExit;
    if (save && prop.Name == "StartPoint") slot = &save->gmStart;
    if (slot) ExitStart(*slot);
    engine::GameObject* made =
        create(kTemplateFolder + prop.Name, prop.Name, pose.position(), pose.rotation(), nullptr);
    if (!made) return nullptr;
    // The start and the exit are tracked by their slot alone and return before any id is given
    // out.
    if (slot) {
        *slot = made;
        return made;
    }
    bool registered = false;
    // MehAktiv and Logic go into the mechanism list and Button into the source list. Any other
    // kind gets no id and needs no pruning.
    if (prop.opt == Kind::MehAktiv || prop.opt == Kind::Logic) registered = registerMechanism(*made);
    if (prop.opt == Kind::Button) registered = registerSource(*made);
    if (registered) pruneLinksAfter(kPruneAfterPlacement);
    return made;
}

void Building::ExitStart(engine::Ref<engine::GameObject>& slot) {
    engine::GameObject* old = slot.get();
    if (!old) return;
    // A door face is swapped for a plain wall so that the sector keeps a face there. An object
    // with any other name is left alone.
    if (isStartOrExitObject(old->name()))
        engine::destroy(old);
    else if (isStartOrExitFace(old->name()))
        ZamenaWall(*old);
}

void Building::ZamenaWall(engine::GameObject& face) {
    if (const level::PropsID* plain = props().findByName(kPlainWall)) replaceFace(face, *plain, Pose::Face);
}

engine::GameObject* Building::wallGen(engine::GameObject& face, const level::PropsID& prop) {
    return replaceFace(face, prop, Pose::GhostWhenTurning);
}

engine::GameObject* Building::replaceFace(engine::GameObject& face, const level::PropsID& prop, Pose pose) {
    const BuildingPreview* ghost = target.get();
    // Only wallGen asks for the ghost's pose, and it applies only to a prop that can be turned.
    // Restoring a plain wall keeps the pose of the face it replaces.
    const bool ghostPose =
        pose == Pose::GhostWhenTurning && ghost && PropsID && PropsID->rotation && PropsID->Name != "start trigger";
    const engine::Transform& at = ghostPose ? ghost->transform() : face.transform();
    // The old face leaves the world first, so that the new one pairs with its neighbours rather than with it.
    face.setActive(false);
    engine::GameObject* made =
        create(kTemplateFolder + prop.Name, prop.Name, at.position(), at.rotation(), face.transform().parent());
    if (!made) {
        // Nothing was made, so the old face returns and the sector is left as it was.
        face.setActive(true);
        return nullptr;
    }
    // A replaced mechanism face may be the target of links; they are pruned once it is gone.
    const bool wasRegistered = face.getComponent<level::ObjDataSave>() != nullptr;
    // Destroyed only now, because its pose, its parent and its ObjDataSave were still needed
    // above.
    engine::destroy(&face);
    const bool registered = prop.aktiv && registerMechanism(*made);
    if (registered || wasRegistered) pruneLinksAfter(kPruneAfterPlacement);
    return made;
}

// ---- deleting ----

void Building::DeletOFF() {
    MehanizmViev &= ~static_cast<std::int32_t>(EditorLayers::mask(EditorLayers::kMechanismSetting));
    setCullingLayer(EditorLayers::kMechanismSetting, false);
    DeleteMode = true;
    // Run at once, so the highlight does not wait for the next physics step.
    deleteHover();
}

void Building::DeletON() {
    // deleteHover skips an object that equals destroi_obj; without this reset, the same object
    // would not light up when delete mode is entered again.
    destroi_obj.reset();
    MehanizmViev = static_cast<std::int32_t>(EditorLayers::mask(EditorLayers::kMechanismSetting));
    DeleteMode = false;
    setCullingLayer(EditorLayers::kMechanismSetting, true);
    clearHighlight();
}

void Building::clearHighlight() {
    // The records hold what the renderers had before the highlight, so they must be restored
    // before the list is emptied.
    for (const materials& record : save_all_materials) record.restore();
    save_all_materials.clear();
}

void Building::deleteHover() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->viewportPointToRay({0.5f, 0.5f, 0.0f});
    engine::RaycastHit aimed;
    // A miss returns before anything is changed, so the object highlighted last stays chosen for
    // sectordistroi.
    if (!engine::Physics::raycast(ray.origin, ray.direction, aimed, kDeleteReach,
                                  static_cast<std::uint32_t>(layerDelet), engine::TriggerHits::Include))
        return;
    engine::GameObject* object = aimed.gameObject();
    if (!object) return;
    // By default the whole object hierarchy under the aimed collider is both highlighted and
    // deleted.
    engine::GameObject* root = &object->transform().root().gameObject();
    engine::GameObject* highlighted = root;
    engine::GameObject* whole = root;
    engine::GameObject* face = nullptr;
    // With this tag only the aimed part lights up, but destroi is still the root, so the whole
    // hierarchy is deleted.
    if (object->compareTag("deletobj")) {
        highlighted = object;
    } else {
        for (const level::PropsID& prop : props().entries()) {
            if (prop.Name != object->name()) continue;
            // A WallAktiv prop, or a Wall prop in kRemovableWalls such as "_glassRoom", selects
            // just the face. A Wall prop outside that list keeps the root as its target.
            const bool removable = prop.opt == Kind::WallAktiv ||
                                   (prop.opt == Kind::Wall && std::find(kRemovableWalls.begin(), kRemovableWalls.end(),
                                                                        prop.Name) != kRemovableWalls.end());
            if (!removable) continue;
            highlighted = object;
            // Exactly one of whole and face is set from here on, and sectordistroi decides by that
            // between destroying and replacing.
            whole = nullptr;
            face = object;
            break;
        }
    }
    // Recolouring the same object again would save the highlight material as if it were the
    // original.
    if (destroi_obj == highlighted) return;
    clearHighlight();
    destroi_obj = highlighted;
    destroi = whole;
    destroiZamena = face;
    const std::string shader = Selection_sheider;
    save_all_materials.push_back(materials::recolour(
        *highlighted,
        [&shader](const engine::Renderer& renderer) {
            // Each call makes a new material, so every renderer can keep its own main texture
            // under the highlight.
            auto highlight = std::make_shared<engine::Material>(shader);
            const std::shared_ptr<engine::Material> own = renderer.sharedMaterial();
            if (own) highlight->setMainTexture(own->mainTexture());
            highlight->setColor("_Color0", kDeleteHighlight);
            return highlight;
        },
        kTextLabelTag));
}

void Building::sectordistroi() {
    if (engine::GameObject* whole = destroi.get()) {
        // The records are dropped without restoring, because the recoloured renderers go away with
        // the object.
        save_all_materials.clear();
        engine::destroy(whole);
        destroi.reset();
    } else if (engine::GameObject* face = destroiZamena.get()) {
        save_all_materials.clear();
        // The plain wall takes the face's own pose: the ghost of a turning prop may be elsewhere.
        if (const level::PropsID* plain = props().findByName(kPlainWall)) replaceFace(*face, *plain, Pose::Face);
        destroiZamena.reset();
    } else {
        // With nothing chosen no link can have lost its target, so no pruning is scheduled.
        return;
    }
    pruneLinksAfter(kPruneAfterDeletion);
}

// ---- panels and scenes ----

void Building::Settings() {
    if (DeleteMode || !cam) return;
    const engine::Ray ray = centreRay();
    engine::RaycastHit handle;
    if (!engine::Physics::raycast(ray.origin, ray.direction, handle, kHandleReach,
                                  EditorLayers::mask(EditorLayers::kMechanismSetting), engine::TriggerHits::Include))
        return;
    engine::GameObject* handleObject = handle.gameObject();
    // The handle is a separate object, so the data is searched for on it and upwards through its
    // parents.
    level::ObjDataSave* data = handleObject ? handleObject->getComponentInParent<level::ObjDataSave>() : nullptr;
    if (!data) return;
    for (SettingsPanel* panel : gameObject().getComponents<SettingsPanel>()) {
        // Panels recognise their handle by its name. The first one that accepts it opens and the
        // search ends, so two panels never open for one press.
        if (!panel->opensHandle(handleObject->name())) continue;
        panel->openFor(*data);
        return;
    }
}

void Building::Toggle() { setCullingLayer(EditorLayers::kMeh, true); }

void Building::Menu_load() { runtime().scenes().loadScene("Menu"); }

}  // namespace editor
