/*
 * Builds a recorded map piece by piece and keeps a camera framed on it. LoadPreview starts a
 * coroutine that places the sectors with their faces first and the other objects after them.
 * Sector origins widen minPos and maxPos, from which fixedUpdate places the pivot and camera while
 * generation is set. Mechanisms are filed in MehAktiv under their id. CenselPreview stops the
 * build, removes the pieces and resets the bounds.
 */
#include "frontend/menu/MapPreview.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Templates.h"
#include "level/map/RecordFields.h"
#include "level/mechanisms/LinkRecord.h"
#include "level/mechanisms/MechanismRegistry.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/props/PropsInfo.h"

namespace frontend {
namespace {

using Kind = level::PropsID::OPTIONS;

constexpr float kPieceDelay = 0.02f;
// A gap of 10 shrinks to 9 after one step and to 8.1 after two, so the camera eases in.
constexpr float kCloseIn = 0.1f;          // share of the way the camera moves per physics step
constexpr float kSideOverDepth = -2.22f;  // the camera's sideways offset is the depth over this
const engine::Vector3 kParkedPivot{1000.0f, 1000.0f, 1000.0f};

std::string templateOf(const level::PropsID& prop) { return "Buildresources/" + prop.Name; }

}  // namespace

engine::Ref<MapPreview> MapPreview::mapPreview;

void MapPreview::awake() {
    mapPreview = this;
    Props = level::loadPropsInfo();
    onMessage("CenselPreview", [this](const std::any&) { CenselPreview(); });
}

void MapPreview::LoadPreview(const std::string& record) {
    // The running build is stopped first, since it walks Saving across its waits and the new build
    // replaces Saving. Removing earlier pieces is left to CenselPreview.
    stopCoroutine(building_);
    building_ = startCoroutine(LoadPreviewCarutin(record));
}

// The record is taken by value so that the coroutine owns its text; a reference could dangle once
// the caller returns.
engine::Coroutine MapPreview::LoadPreviewCarutin(std::string record) {
    generation = true;
    if (engine::Transform* pivot = PointCamera.get()) pivot->setRotation(engine::Quaternion::identity());
    auto parsed = level::readMapRecord(record);
    if (!parsed) {
        engine::Log::error("the previewed map does not read: " + parsed.error());
        co_return;
    }
    Saving = std::move(parsed).value();
    for (const auto& sector : Saving.SaveDataWall) {
        co_await engine::WaitForSeconds{kPieceDelay};
        // An unreadable sector ends the whole build, and the pieces placed so far stay. With one
        // wait per sector or object, 50 of them take at least a second.
        if (!LoadSector(sector)) co_return;
    }
    for (const auto& object : Saving.SaveDataObject) {
        co_await engine::WaitForSeconds{kPieceDelay};
        if (!LoadObject(object)) co_return;
    }
}

engine::GameObject* MapPreview::build(const level::PropsID& prop, engine::Vector3 position, engine::Vector3 degrees) {
    // Yields null when nothing was instantiated; the callers then go on without that piece.
    engine::GameObject* built = engine::resources::Templates::instantiate(
        templateOf(prop), position, engine::Quaternion::euler(degrees), contener.get());
    if (built) built->setName(prop.Name);
    return built;
}

bool MapPreview::storeMechanism(std::int32_t id, engine::GameObject& built) {
    if (!level::isMechanismId(id)) return false;
    // The id is the index: storing id 5 in a list of 3 grows it to 6, with 3 and 4 left empty. A
    // repeated id replaces the earlier entry.
    if (MehAktiv.size() <= static_cast<std::size_t>(id)) MehAktiv.resize(static_cast<std::size_t>(id) + 1);
    MehAktiv[static_cast<std::size_t>(id)] = &built;
    return true;
}

// Record id 0 sets the sector's origin and parent object, so it has to come before the faces that
// depend on it. False means a field did not read; skipped records still give true.
bool MapPreview::LoadSector(const level::SaveDataWalls& sector) {
    engine::GameObject* sectorObject = nullptr;
    engine::Vector3 origin;
    for (std::size_t r = 0; r < sector.W.size(); ++r) {
        const level::SaveDataObject& record = sector.W[r];
        if (record.D.empty()) continue;
        level::RecordFields fields(record, "previewed sector record " + std::to_string(r));
        auto id = fields.integer(0);
        if (!id) return false;
        if (*id == 0) {
            auto position = fields.wholeVector(1);
            if (!position) return false;
            // Without any props there is no Props[0] to build the sector from.
            if (Props.empty()) continue;
            // Sector origins alone widen the bounds; faces and objects do not.
            maxPos = engine::Vector3::max(maxPos, *position);
            minPos = engine::Vector3::min(minPos, *position);
            origin = *position;
            sectorObject = build(Props[0], origin, engine::Vector3::zero());
            continue;
        }
        for (const level::PropsID* prop : Props.findById(*id)) {
            if (prop->opt != Kind::Wall && prop->opt != Kind::WallAktiv) continue;
            auto offset = fields.wholeVector(1);
            // The angles are read only if the offset was, so the one check below covers both.
            auto degrees = offset ? fields.turns(4) : std::nullopt;
            if (!degrees) return false;
            std::optional<std::int32_t> mechanism;
            if (prop->opt == Kind::WallAktiv) {
                mechanism = fields.integer(7);
                if (!mechanism) return false;
                // Maps come from other players: an id beyond any map's would grow the list without bound.
                if (!level::isMechanismId(*mechanism)) {
                    engine::Log::warning(fields.place() + " is skipped: its mechanism id is out of range");
                    continue;
                }
            }
            // The offset is subtracted: origin (10, 0, 5) with offset (2, 0, 0) puts the face at
            // (8, 0, 5).
            engine::GameObject* face = build(*prop, origin - *offset, *degrees);
            if (!face) continue;
            if (sectorObject) face->transform().setParent(&sectorObject->transform(), true);
            if (mechanism) storeMechanism(*mechanism, *face);
        }
    }
    return true;
}

// Field 0 is the prop id, the position starts at 1, the turns at 4, and the mechanism id is at 7;
// buttons add links at 8 and TimeDeaktiv at 9. Unlike a face, an object has its position used
// directly, with no sector origin.
bool MapPreview::LoadObject(const level::SaveDataObject& record) {
    if (record.D.empty()) return true;
    level::RecordFields fields(record, "previewed object");
    auto id = fields.integer(0);
    if (!id) return false;
    for (const level::PropsID* prop : Props.findById(*id)) {
        if (prop->opt != Kind::MehAktiv && prop->opt != Kind::Button && prop->opt != Kind::DefoltMex) continue;
        auto position = fields.floatVector(1);
        auto degrees = position ? fields.turns(4) : std::nullopt;
        if (!degrees) return false;
        std::optional<std::int32_t> mechanism;
        level::SaveLayerMas links;
        if (prop->opt != Kind::DefoltMex) {
            mechanism = fields.integer(7);
            if (!mechanism) return false;
        }
        // The range matters for MehAktiv props because their id becomes a list index; a button's
        // id is just copied to its ObjDataSave.
        if (prop->opt == Kind::MehAktiv && !level::isMechanismId(*mechanism)) {
            engine::Log::warning(fields.place() + " " + prop->Name + " is skipped: its mechanism id is out of range");
            continue;
        }
        if (prop->opt == Kind::Button) {
            // Links are read before anything is built, so a button with unreadable links never
            // appears.
            auto read = level::readLinkRecord(fields.text(8));
            if (!read) {
                engine::Log::error(fields.place() + " " + prop->Name + " has links that do not read: " + read.error());
                return false;
            }
            links = std::move(read).value();
        }
        engine::GameObject* built = build(*prop, *position, *degrees);
        if (!built) continue;
        auto* data = built->getComponent<level::ObjDataSave>();
        if (data && mechanism) data->ID_Mexanizm = *mechanism;
        if (prop->opt == Kind::MehAktiv) storeMechanism(*mechanism, *built);
        if (prop->opt == Kind::Button && data) {
            data->A = std::move(links);
            data->TimeDeaktiv = fields.text(9);
        }
    }
    return true;
}

void MapPreview::fixedUpdate() {
    if (!generation) return;
    // Bounds (0, 0, 0) and (30, 0, 40) give a depth of 50: the camera heads for about (-22.5, 0,
    // -50) and the pivot sits at (15, 0, 20).
    float depth = engine::Vector3::distance(maxPos, minPos);
    if (engine::Transform* camera = cam.get()) {
        engine::Vector3 at = camera->localPosition();
        engine::Vector3 target(depth / kSideOverDepth, 0.0f, -depth);
        camera->setLocalPosition(at + (target - at) * kCloseIn);
    }
    if (engine::Transform* pivot = PointCamera.get()) pivot->setPosition((maxPos + minPos) * 0.5f);
    Look();
}

void MapPreview::Look() {
    engine::Transform* pivot = PointCamera.get();
    if (!pivot) return;
    float turn = 0.0f;
    // Pads add up: movements of 3 and -1 turn the pivot by 2 times speed. Pads that are gone are
    // skipped.
    for (const auto& pad : ToushPads)
        if (level::ToushPad* live = pad.get()) turn += live->InputTouch.x;
    engine::Vector3 euler = pivot->localEulerAngles();
    euler.y += turn * speed;
    pivot->setLocalEulerAngles(euler);
}

void MapPreview::resetBounds() {
    // The bounds start inside out so that the first sector sets both: an origin of (4, 0, 7)
    // becomes maximum and minimum alike. This holds for coordinates from -1000 to 1000.
    maxPos = {-1000.0f, -1000.0f, -1000.0f};
    minPos = {1000.0f, 1000.0f, 1000.0f};
}

void MapPreview::CenselPreview() {
    // Stopped before the clearing, or the build would go on adding pieces to the emptied
    // container.
    stopCoroutine(building_);
    // Keeps fixedUpdate from moving the camera and pivot away from the resting places set below.
    generation = false;
    resetBounds();
    if (engine::Transform* camera = cam.get()) camera->setLocalPosition(engine::Vector3::zero());
    if (engine::Transform* pivot = PointCamera.get()) {
        pivot->setPosition(kParkedPivot);
        pivot->setRotation(engine::Quaternion::euler(camDefoltRot));
    }
    if (engine::Transform* parent = contener.get())
        for (engine::Transform* child : parent->children()) runtime().destroy(&child->gameObject());
}

}  // namespace frontend
