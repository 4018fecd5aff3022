#pragma once
// The map preview of scene "Menu": a map record built piece by piece as a small model under `contener`, framed
// by a camera on a pivot that slowly closes in on the built sectors and that the player turns. It reads sectors
// with their faces, mechanisms, buttons and plain objects, and skips logic gates and what only play needs.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "level/input/ToushPad.h"
#include "level/map/MapRecord.h"
#include "level/props/PropsTable.h"

namespace frontend {

class MapPreview : public engine::Behaviour {
public:
    // The preview that woke last; absent once it is destroyed.
    static engine::Ref<MapPreview> mapPreview;

    level::PropsTable Props;
    level::SaveDataJSON Saving;
    // Built mechanisms by mechanism id; ids without one leave empty entries.
    std::vector<engine::Ref<engine::GameObject>> MehAktiv;
    engine::Ref<engine::Transform> contener;  // the parent of everything built
    engine::Vector3 maxPos{-1000.0f, -1000.0f, -1000.0f};
    engine::Vector3 minPos{1000.0f, 1000.0f, 1000.0f};
    float speed = 0.02f;  // turn per unit of look-pad input
    bool generation = false;
    engine::Vector3 camDefoltRot;                         // Euler degrees of the pivot after a cancel
    engine::Ref<engine::Transform> cam;                   // the preview camera, child of the pivot
    engine::Ref<engine::Transform> PointCamera;           // the pivot
    std::vector<engine::Ref<level::ToushPad>> ToushPads;  // the look pads that turn it (finger or mouse)

    ENGINE_REFLECT(MapPreview, contener, speed, camDefoltRot, cam, PointCamera, ToushPads)

    // Becomes `mapPreview`, loads the prop table and takes "CenselPreview" as a message.
    void awake() override;
    // Frames the built sectors and turns the pivot while a preview is shown.
    void fixedUpdate() override;

    // Stops a running build and starts one on the record text, over what is already built and within the
    // bounds as they stand.
    void LoadPreview(const std::string& record);
    // Stops the build, destroys what was built and puts the camera back.
    void CenselPreview();
    // Build one sector or one free object. False when a text that should be a number is none: the build ends.
    bool LoadSector(const level::SaveDataWalls& sector);
    bool LoadObject(const level::SaveDataObject& record);
    // Adds the look pads' horizontal smoothed input, times speed, to the pivot's local yaw.
    void Look();

    engine::Coroutine LoadPreviewCarutin(std::string record);

private:
    engine::GameObject* build(const level::PropsID& prop, engine::Vector3 position, engine::Vector3 degrees);
    // Stores a mechanism at its id; an id out of range stores nothing and logs a warning.
    bool storeMechanism(std::int32_t id, engine::GameObject& built);
    void resetBounds();

    engine::CoroutineHandle building_;
};

}  // namespace frontend
