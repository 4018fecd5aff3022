/*
 * Turns a free object into its list of texts and back. Both directions branch on the prop's kind,
 * and for some kinds on its name, to decide which texts follow the seven that all free objects
 * share. Writing only appends, so the order of its steps fixes the positions that reading uses by
 * number. Reading checks the length first, then takes the fields in order and gives up at the
 * first required one that does not read.
 */
#include "level/map/ObjectRecord.h"

#include "engine/json/Record.h"
#include "engine/text/ColourText.h"
#include "engine/text/NumberText.h"
#include "engine/text/VectorText.h"

namespace level {

namespace {

using Kind = PropsID::OPTIONS;

// The name counts only together with the kind: a Logic prop named "Fog" is stored as a plain Logic
// record.
bool isFog(const PropsID& prop) { return prop.opt == Kind::MehAktiv && prop.Name == "Fog"; }
bool isDialog(const PropsID& prop) { return prop.opt == Kind::MehAktiv && prop.Name == "Dialog"; }
bool isTrigger(const PropsID& prop) { return prop.opt == Kind::Button && prop.Name == "Trigger"; }
bool hasLinks(const PropsID& prop) { return prop.opt == Kind::Logic || prop.opt == Kind::Button; }

// These lengths must match what writeObjectRecord appends: a Trigger has the 7 shared texts, a
// mechanism id, links, a time-out and an end point, which makes 11.
std::size_t objectLength(const PropsID& prop) {
    // The named props come before the switch, because Fog is also MehAktiv and would otherwise get
    // 8.
    if (isFog(prop)) return 13;
    if (isDialog(prop)) return 9;
    if (isTrigger(prop)) return 11;
    switch (prop.opt) {
    case Kind::MehAktiv: return 8;
    case Kind::Logic: return 9;
    case Kind::Button: return 10;
    default: return 7;
    }
}

std::string joinIds(const std::vector<std::int32_t>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) joined += ", ";
        joined += engine::text::intText(ids[i]);
    }
    return joined;
}

// Parts between "," and " " separators, empty parts dropped, each an int.
std::optional<std::vector<std::int32_t>> splitIds(std::string_view text) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    // For "4, 7" the comma ends "4", the space right after it gives an empty part that is dropped,
    // and the end of the text closes "7". An empty text gives an empty list, so an object without
    // dialogue lines reads back as it was written.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(", ", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            auto id = engine::text::parseInt(text.substr(start, end - start));
            if (!id) return std::nullopt;
            ids.push_back(*id);
        }
        start = end + 1;
    }
    return ids;
}

}  // namespace

bool isFreeObjectKind(PropsID::OPTIONS kind) {
    return kind == Kind::Logic || kind == Kind::Button || kind == Kind::MehAktiv || kind == Kind::DefoltMex;
}

SaveDataObject writeObjectRecord(const PropsID& prop, const ObjectRecord& object) {
    using namespace engine::text;
    SaveDataObject record{{intText(prop.ID), tenthsText(object.position.x), tenthsText(object.position.y),
                           tenthsText(object.position.z), quarterTurnsText(object.euler.x),
                           quarterTurnsText(object.euler.y), quarterTurnsText(object.euler.z)}};
    auto& D = record.D;
    if (prop.opt == Kind::DefoltMex) return record;
    D.push_back(intText(object.ID_Mexanizm));
    // Links, dialogue ids and the fog colour all use D8. They do not collide, since links belong
    // to Logic and Button while the other two belong to differently named MehAktiv props.
    if (hasLinks(prop)) D.push_back(engine::json::write(object.A));
    if (prop.opt == Kind::Button) D.push_back(object.TimeDeaktiv);
    if (isTrigger(prop)) D.push_back(vectorText(object.triggerEnd));
    if (isDialog(prop)) D.push_back(joinIds(object.Dialogs));
    if (isFog(prop)) {
        D.push_back(colourText(object.FogColor));
        D.push_back(colourText(object.LighetColor));
        D.push_back(colourText(object.ScyBoxColor));
        D.push_back(object.FogDistans);
        D.push_back(object.FogLerpSpeed);
    }
    return record;
}

std::optional<ObjectRecord> readObjectRecord(const RecordFields& fields, const PropsID& prop) {
    // A longer record passes and its extra texts are ignored. The check is needed because
    // fields.text returns an empty string for a missing text without logging anything.
    if (!fields.require(objectLength(prop), optionName(prop.opt))) return std::nullopt;
    ObjectRecord object;
    auto position = fields.floatVector(1);
    if (!position) return std::nullopt;
    object.position = *position;
    auto euler = fields.turns(4);
    if (!euler) return std::nullopt;
    object.euler = *euler;
    if (prop.opt == Kind::DefoltMex) return object;

    auto id = fields.mechanismId(7);
    if (!id) return std::nullopt;
    object.ID_Mexanizm = *id;
    if (hasLinks(prop)) {
        auto links = readLinkRecord(fields.text(8));
        if (!links) {
            fields.fail(8, "a links record (" + links.error() + ")");
            return std::nullopt;
        }
        object.A = std::move(links).value();
    }
    if (prop.opt == Kind::Button) object.TimeDeaktiv = fields.text(9);
    if (isTrigger(prop)) {
        object.triggerEnd = engine::text::parseVectorText(fields.text(10));
    }
    if (isDialog(prop)) {
        auto ids = splitIds(fields.text(8));
        if (!ids) {
            fields.fail(8, "a list of dialogue line ids");
            return std::nullopt;
        }
        object.Dialogs = std::move(*ids);
    }
    if (isFog(prop)) {
        auto fog = fields.colour(8);
        if (!fog) return std::nullopt;
        auto light = fields.colour(9);
        if (!light) return std::nullopt;
        auto sky = fields.colour(10);
        if (!sky) return std::nullopt;
        object.FogColor = *fog;
        object.LighetColor = *light;
        object.ScyBoxColor = *sky;
        // Density and blend time stay texts; nothing here checks that they are numbers.
        object.FogDistans = fields.text(11);
        object.FogLerpSpeed = fields.text(12);
    }
    return object;
}

}  // namespace level
