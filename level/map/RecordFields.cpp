/*
 * Looks up texts by position, parses them and logs what went wrong. The typed reads treat an index
 * past the end like a text that does not parse: both end in fail, which picks the message. The
 * vector reads are built from the single ones and stop at the first bad component, so one bad
 * vector logs one line. The object holds the record by reference, so the record must outlive it.
 */
#include "level/map/RecordFields.h"

#include "engine/core/Log.h"
#include "engine/text/ColourText.h"
#include "engine/text/NumberText.h"
#include "level/mechanisms/MechanismRegistry.h"

namespace level {

namespace {

// Outside texts may be long; the log shows their start.
std::string shown(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "...";
}

}  // namespace

bool RecordFields::require(std::size_t count, std::string_view kind) const {
    if (record_.D.size() >= count) return true;
    engine::Log::error("Map record " + place_ + ": " + std::to_string(record_.D.size()) + " fields, a " +
                       std::string(kind) + " record needs " + std::to_string(count) + "; the record is skipped");
    return false;
}

void RecordFields::fail(std::size_t index, std::string_view what) const {
    std::string field = 'D' + std::to_string(index);
    // A missing field has no text to quote, so the message leaves out what was expected.
    if (index >= record_.D.size())
        engine::Log::error("Map record " + place_ + ": " + field + " is missing; the record is skipped");
    else
        engine::Log::error("Map record " + place_ + ": " + field + " \"" + shown(record_.D[index]) + "\" is not " +
                           std::string(what) + "; the record is skipped");
}

const std::string& RecordFields::text(std::size_t index) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return index < record_.D.size() ? record_.D[index] : empty;
}

std::optional<std::int32_t> RecordFields::integer(std::size_t index) const {
    // The size is tested before D is indexed; a short record then reaches fail instead of reading
    // past the end.
    auto value = index < size() ? engine::text::parseInt(record_.D[index]) : std::nullopt;
    if (!value) fail(index, "a whole number");
    return value;
}

std::optional<float> RecordFields::number(std::size_t index) const {
    auto value = index < size() ? engine::text::parseFloat(record_.D[index]) : std::nullopt;
    if (!value) fail(index, "a number");
    return value;
}

std::optional<engine::Vector3> RecordFields::wholeVector(std::size_t first) const {
    auto x = integer(first);
    if (!x) return std::nullopt;
    auto y = integer(first + 1);
    if (!y) return std::nullopt;
    auto z = integer(first + 2);
    if (!z) return std::nullopt;
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    return engine::Vector3(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z));
}

std::optional<engine::Vector3> RecordFields::floatVector(std::size_t first) const {
    auto x = number(first);
    if (!x) return std::nullopt;
    auto y = number(first + 1);
    if (!y) return std::nullopt;
    auto z = number(first + 2);
    if (!z) return std::nullopt;
    return engine::Vector3(*x, *y, *z);
}

std::optional<engine::Vector3> RecordFields::turns(std::size_t first) const {
    auto quarters = wholeVector(first);
    if (!quarters) return std::nullopt;
    // Turns are not wrapped: "3" gives 270 degrees and "5" gives 450.
    return *quarters * 90.0f;
}

std::optional<std::int32_t> RecordFields::mechanismId(std::size_t index) const {
    auto id = index < size() ? engine::text::parseInt(record_.D[index]) : std::nullopt;
    // An unreadable text and an id out of bounds share one message: 9999 passes, 10000 does not.
    // The bound matters because the registry grows to the largest id stored in it.
    if (!id || !isMechanismId(*id)) {
        fail(index, "a mechanism id from 0 to " + std::to_string(kMechanismIdLimit - 1));
        return std::nullopt;
    }
    return id;
}

std::optional<engine::Color> RecordFields::colour(std::size_t index) const {
    auto colour = index < size() ? engine::text::parseColourText(record_.D[index]) : std::nullopt;
    if (!colour) fail(index, "a colour");
    return colour;
}

}  // namespace level
