#pragma once
// The placement tool of the editor scene "Building". A chosen prop shows as a ghost that follows the centre of the
// view, on the faces of sectors or on the half-unit grid in the air, turned in quarter turns by buttons; the place
// button creates the real object there and registers mechanisms and signal sources under a mechanism id, keeping
// one start and one exit per map. A delete mode highlights and removes what the view centre rests on, and the
// settings button opens the panel of the mechanism whose settings handle is aimed at. The saver finds everything
// the tool builds by tag and name; the tool writes no record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/placement/BuildingPreview.h"
#include "editor/placement/MaterialRecord.h"
#include "editor/placement/TriggerScalePreview.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "level/props/PropPicker.h"
#include "level/props/PropsID.h"

namespace level {
class MapBuildSave;
class PropsTable;
}  // namespace level

namespace editor {

class Building : public engine::Behaviour, public level::PropPicker {
public:
    using materials = MaterialRecord;

    // The tool that started last; absent once it is destroyed.
    static engine::Ref<Building> _building;

    // Look of a settings handle while aimed at, and otherwise.
    static constexpr engine::Color kHandleAimedColour{0.04f, 1.0f, 0.0f, 1.0f};
    static constexpr float kHandleAimedSize = 1.5f;
    static constexpr engine::Color kHandleColour{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float kHandleSize = 1.0f;
    // Tint of what the delete button would remove.
    static constexpr engine::Color kDeleteHighlight{241 / 255.0f, 20 / 255.0f, 0.0f, 127 / 255.0f};
    // Renderers with this tag (text labels) keep their look under the delete highlight.
    static constexpr const char* kTextLabelTag = "TextLabel";
    static constexpr float kHandleReach = 100.0f;
    static constexpr float kFaceReach = 200.0f;
    static constexpr float kDeleteReach = 500.0f;
    // Delays of the link pruning after a registration and after a deletion.
    static constexpr float kPruneAfterPlacement = 0.01f;
    static constexpr float kPruneAfterDeletion = 0.2f;
    static constexpr float kEditorFogDensity = 0.02f;

    bool flyBuilding = false;
    float flyBuildingDistance = 5.0f;
    engine::Ref<engine::GameObject> RotationRighet;
    engine::Ref<engine::GameObject> RotationLeft;
    engine::Ref<engine::GameObject> build_button;
    engine::Ref<engine::GameObject> SetingsButton;
    engine::Ref<engine::GameObject> Components;
    engine::Ref<engine::GameObject> UIDefolt;
    engine::Ref<engine::GameObject> UIBuild;
    engine::Ref<engine::GameObject> UISettings;
    engine::Ref<engine::GameObject> FlyBuildDeaktiv;
    engine::Ref<engine::GameObject> UIFlyBuildAktiv;
    engine::Ref<engine::GameObject> UIRotUP;
    engine::Ref<engine::GameObject> UIRotDown;
    engine::Ref<engine::GameObject> UIRotFORWARD;
    engine::Ref<engine::GameObject> UIRotBACK;
    std::string Selection_sheider = BuildingPreview::kGhostShader;
    std::vector<materials> save_all_materials;
    std::int32_t layerDelet = 0;
    bool DeleteMode = false;
    engine::Ref<BuildingPreview> target;
    engine::Ref<BuildingPreview> target_shek;
    engine::Ref<engine::GameObject> perent;
    engine::Ref<engine::GameObject> destroi_obj;
    std::int32_t ugol = 0;
    std::int32_t ugolFlyX = 0;
    std::int32_t ugolFlyY = 0;
    std::optional<level::PropsID> PropsID;  // the chosen prop; none without a ghost
    engine::Ref<engine::Transform> prevu;
    engine::Vector3 pos_position;
    engine::Vector3 pos_rotation;
    engine::Ref<engine::Camera> cam;
    engine::RaycastHit hit;
    engine::Ref<engine::ParticleSystem> setings;
    std::int32_t MehanizmViev = 0;
    engine::Ref<TriggerScalePreview> TriggerScale;  // set between the two presses of a trigger placement
    engine::Ref<engine::GameObject> destroi;
    engine::Ref<engine::GameObject> destroiZamena;

    ENGINE_REFLECT(Building, flyBuildingDistance, RotationRighet, RotationLeft, build_button, SetingsButton, Components,
                   UIDefolt, UIBuild, UISettings, FlyBuildDeaktiv, UIFlyBuildAktiv, UIRotUP, UIRotDown, UIRotFORWARD,
                   UIRotBACK, Selection_sheider, layerDelet)

    void awake() override;
    void start() override;
    // Settings-handle hover, delete hover, a new ghost's buttons, then the ghost's pose.
    void fixedUpdate() override;
    void onDestroy() override;

    // Chooses a prop: drops the old ghost, resets the turns and the fly switch, and creates the ghost from
    // "Preview/<Name>" at the origin (no ghost when there is no such template).
    void LoadPreview(const level::PropsID& prop) override;
    void flyBuildingAktiv();
    void flyBuildingDeaktiv();
    void TargetRotationleft();
    void TargetRotationrighet();
    void TargetRotationUP();
    void TargetRotationrDown();
    void TargetRotationFORWARD();
    void TargetRotationrBACK();
    // Places the chosen prop at the ghost, when the ghost is placeable.
    void bild();
    // Drops the ghost and the chosen prop and shows the default panels; nothing without a ghost.
    void DestroyPreview();
    // Enters delete mode.
    void DeletOFF();
    // Leaves delete mode and takes the highlight away (the delete targets stay set).
    void DeletON();
    // Removes the highlighted object, or turns the highlighted face back into a plain wall.
    void sectordistroi();
    // Opens the settings panel of the handle at the view centre; nothing in delete mode.
    void Settings();
    // Shows the layer "meh" in the camera.
    void Toggle();
    // Loads "Menu" at once, without saving the map.
    void Menu_load();
    // Raises the saver's remove_obj, which drops the links whose target is gone.
    void LaunchProjectile();

    // Replaces the start or exit in this slot: a start or exit object is destroyed, a door face becomes
    // "_wallBlack1". Nothing for an empty slot.
    void ExitStart(engine::Ref<engine::GameObject>& slot);
    // Puts "_wallBlack1" at the face's own pose in its place.
    void ZamenaWall(engine::GameObject& face);
    // Puts the prop's face in the place of this face: at the ghost's pose when the chosen prop turns (and is no
    // "start trigger"), else at the face's pose. A prop with `aktiv` is registered as a mechanism. Returns the
    // new face, null when its template is missing (the old face then stays).
    engine::GameObject* wallGen(engine::GameObject& face, const level::PropsID& prop);

private:
    enum class Pose { GhostWhenTurning, Face };

    engine::Ray centreRay() const;
    bool flyPose() const;
    void hoverSettingsHandle();
    void deleteHover();
    void noticeNewGhost();
    void poseGhost();
    void poseOnSurface(BuildingPreview& ghost);
    bool faceAccepts(const level::PropsID& prop, const engine::Transform& face) const;

    bool placeTrigger(BuildingPreview& ghost);
    engine::GameObject* placeOnSurface(const level::PropsID& prop);
    engine::GameObject* placeFree(const level::PropsID& prop);
    engine::GameObject* replaceFace(engine::GameObject& face, const level::PropsID& prop, Pose pose);
    engine::GameObject* create(const std::string& resource, const std::string& name, engine::Vector3 position,
                               engine::Quaternion rotation, engine::Transform* parent);
    bool registerMechanism(engine::GameObject& object);
    bool registerSource(engine::GameObject& object);
    void pruneLinksAfter(float delay);

    void dropGhost();
    void clearHighlight();
    const level::PropsTable& props() const;
    level::MapBuildSave* saver() const;
    void setCullingLayer(int layer, bool shown);
};

}  // namespace editor
