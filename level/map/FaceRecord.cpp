/*
 * Converts a face to and from its text fields. The prop's kind and name alone decide which fields
 * follow the first seven, so the writer, the reader and the length test must agree on the same
 * conditions.
 */
#include "level/map/FaceRecord.h"

#include "engine/json/Record.h"
#include "engine/text/NumberText.h"

namespace level {

namespace {

using Kind = PropsID::OPTIONS;

bool isSecretPanel(const PropsID& prop) { return prop.opt == Kind::WallAktiv && prop.Name == "SecretPanel"; }

// The least number of fields the prop needs. The secret panel is tested first because it is a
// WallAktiv too and would otherwise count as 8, leaving its field 8 unchecked.
std::size_t faceLength(const PropsID& prop) {
    if (isSecretPanel(prop)) return 9;
    if (prop.opt == Kind::Wall || prop.opt == Kind::WallAktiv) return 8;
    return 7;
}

}  // namespace

SaveDataObject writeFaceRecord(const PropsID& prop, const FaceRecord& face) {
    using namespace engine::text;
    SaveDataObject record{{intText(prop.ID), wholeText(face.offset.x), wholeText(face.offset.y),
                           wholeText(face.offset.z), quarterTurnsText(face.euler.x), quarterTurnsText(face.euler.y),
                           quarterTurnsText(face.euler.z)}};
    if (prop.opt == Kind::Wall) record.D.push_back(face.shown ? "1" : "0");
    if (prop.opt == Kind::WallAktiv) record.D.push_back(intText(face.ID_Mexanizm));
    // The segment states are JSON text of their own inside one field.
    if (isSecretPanel(prop)) record.D.push_back(engine::json::write(face.SecretPanel));
    return record;
}

std::optional<FaceRecord> readFaceRecord(const RecordFields& fields, const PropsID& prop) {
    // Checked first, so the indexes used below, up to 8, lie inside the record.
    if (!fields.require(faceLength(prop), optionName(prop.opt))) return std::nullopt;
    FaceRecord face;
    auto offset = fields.wholeVector(1);
    if (!offset) return std::nullopt;
    face.offset = *offset;
    auto euler = fields.turns(4);
    if (!euler) return std::nullopt;
    face.euler = *euler;
    // Any text other than "0" counts as shown.
    if (prop.opt == Kind::Wall) face.shown = fields.text(7) != "0";
    if (prop.opt == Kind::WallAktiv) {
        auto id = fields.mechanismId(7);
        if (!id) return std::nullopt;
        face.ID_Mexanizm = *id;
    }
    if (isSecretPanel(prop)) {
        auto panel = engine::json::read<MyClassSecretPanel>(fields.text(8));
        if (!panel) {
            fields.fail(8, "a segment state record (" + panel.error() + ")");
            return std::nullopt;
        }
        face.SecretPanel = std::move(panel).value();
    }
    return face;
}

}  // namespace level
