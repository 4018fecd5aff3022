#pragma once
// Reads the texts of one map record by position. Maps come from other players, so every read can fail: the first
// failure logs one error naming the record and the field, and the caller skips the record.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "level/map/MapRecord.h"

namespace level {

class RecordFields {
public:
    // `place` names the record in the log, as "sector 2, record 1" or "object 7".
    RecordFields(const SaveDataObject& record, std::string place) : record_(record), place_(std::move(place)) {}

    std::size_t size() const { return record_.D.size(); }
    const std::string& place() const { return place_; }

    // True when the record has at least `count` texts; otherwise logs that it is too short for `kind`.
    bool require(std::size_t count, std::string_view kind) const;

    // Each read below is absent, with the error logged, when the text is missing or is not of its form.
    std::optional<std::int32_t> integer(std::size_t index) const;
    std::optional<float> number(std::size_t index) const;
    // D[first] to D[first + 2] as ints.
    std::optional<engine::Vector3> wholeVector(std::size_t first) const;
    // D[first] to D[first + 2] as floats.
    std::optional<engine::Vector3> floatVector(std::size_t first) const;
    // D[first] to D[first + 2] as quarter turns, in degrees (each q × 90).
    std::optional<engine::Vector3> turns(std::size_t first) const;
    // An int text in 0 <= id < kMechanismIdLimit.
    std::optional<std::int32_t> mechanismId(std::size_t index) const;
    // A colour text; alpha 1.
    std::optional<engine::Color> colour(std::size_t index) const;
    // The text as held; empty when missing.
    const std::string& text(std::size_t index) const;

    // Logs that D[index] is not `what`, and that the record is skipped.
    void fail(std::size_t index, std::string_view what) const;

private:
    const SaveDataObject& record_;
    std::string place_;
};

}  // namespace level
