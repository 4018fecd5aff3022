// Damaged map, links and dialogue record texts, as other players' maps may hold them: every reader must refuse
// what it cannot read without crashing, and what it accepts must stay within its bounds (mechanism ids below the
// registry limit, wires no longer than the wire limit). A map or links text read straight from its compact form
// must read exactly as the general record reader reads it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "level/dialog/DialogRecord.h"
#include "level/map/FaceRecord.h"
#include "level/map/MapRecord.h"
#include "level/map/ObjectRecord.h"
#include "level/map/RecordFields.h"
#include "level/map/SectorRecord.h"
#include "level/mechanisms/MechanismRegistry.h"
#include "level/props/PropsTable.h"

namespace {

using level::PropsID;
using Kind = PropsID::OPTIONS;

// One prop of every record shape, with the ids of the shipped table.
const level::PropsTable& table() {
    static const level::PropsTable props = [] {
        auto prop = [](const char* name, std::int32_t id, Kind kind) {
            PropsID made;
            made.Name = name;
            made.ID = id;
            made.opt = kind;
            return made;
        };
        return level::PropsTable(
            {prop("_Sector", 0, Kind::Wall), prop("_wallBlack1", 1, Kind::Wall), prop("_DoorExit", 20, Kind::WallAktiv),
             prop("SecretPanel", 21, Kind::WallAktiv), prop("Button1", 30, Kind::Button),
             prop("Trigger", 36, Kind::Button), prop("AND", 50, Kind::Logic), prop("Lamp", 66, Kind::MehAktiv),
             prop("Fog", 68, Kind::MehAktiv), prop("Dialog", 69, Kind::MehAktiv), prop("1x1x1", 90, Kind::DefoltMex)});
    }();
    return props;
}

// Turns a broken rule into an abort, which the fuzzer reports as a crash; unlike assert, it also
// works in builds with NDEBUG.
void require(bool holds) {
    if (!holds) std::abort();
}

void readLinks(const level::SaveLayerMas& links) {
    for (const level::SaveDataLayer& link : links.B) {
        auto wire = level::readWire(link);
        if (wire) require(wire.value().size() <= level::kMaxWireVertices && wire.value().size() == link.X.size());
        (void)level::readEndMarkerOffset(link);
    }
}

// The compact reader accepts only what the general reader reads to the same record.
template <class Record, class Compact>
void requireSameAsGeneral(std::string_view text, Compact compact) {
    auto read = compact(text);
    if (!read) return;
    auto general = engine::json::read<Record>(text);
    require(general && general.value() == *read);
}

void readMap(std::string_view text) {
    requireSameAsGeneral<level::SaveDataJSON>(text, level::readCompactMapRecord);
    auto map = level::readMapRecord(text);
    if (!map) return;
    for (const level::SaveDataWalls& sector : map.value().SaveDataWall) {
        for (const level::SaveDataObject& record : sector.W) {
            level::RecordFields fields(record, "fuzz");
            auto id = fields.integer(0);
            if (!id) continue;
            if (*id == 0) {
                (void)level::readSectorOrigin(fields);
                continue;
            }
            for (const PropsID* prop : table().findById(*id)) {
                auto face = level::readFaceRecord(fields, *prop);
                if (face && prop->opt == Kind::WallAktiv) require(level::isMechanismId(face->ID_Mexanizm));
            }
        }
    }
    for (const level::SaveDataObject& record : map.value().SaveDataObject) {
        if (record.D.size() > 8) requireSameAsGeneral<level::SaveLayerMas>(record.D[8], level::readCompactLinkRecord);
        level::RecordFields fields(record, "fuzz");
        auto id = fields.integer(0);
        if (!id) continue;
        for (const PropsID* prop : table().findById(*id)) {
            if (!level::isFreeObjectKind(prop->opt)) continue;
            auto object = level::readObjectRecord(fields, *prop);
            if (!object) continue;
            if (prop->opt != Kind::DefoltMex) require(level::isMechanismId(object->ID_Mexanizm));
            readLinks(object->A);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::setEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    readMap(text);
    requireSameAsGeneral<level::SaveLayerMas>(text, level::readCompactLinkRecord);
    if (auto links = level::readLinkRecord(text)) readLinks(links.value());
    if (auto dialogs = engine::json::read<level::SaveDialogJSON>(text)) {
        level::addDialogLine(dialogs.value());
        require(!dialogs.value().DialogPackData.empty());
    }
    return 0;
}
