#include "engine/text/VectorText.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

namespace engine::text {
namespace {

std::optional<Vector3> readThreeParts(std::string_view text) {
    Vector3 xyz;
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = text.find(',');
        bool last = i == 2;
        if ((comma == std::string_view::npos) != last) return std::nullopt;
        auto part = parseFloat(text.substr(0, comma));
        if (!part) return std::nullopt;
        xyz[i] = *part;
        if (!last) text.remove_prefix(comma + 1);
    }
    return xyz;
}

}  // namespace

std::string vectorText(Vector3 vector) {
    return floatText(vector.x) + "," + floatText(vector.y) + "," + floatText(vector.z);
}

Vector3 parseVectorText(std::string_view text) {
    if (auto xyz = readThreeParts(text)) return *xyz;
    // A part that is no number is reported like a wrong part count instead of aborting the caller's load.
    Log::error("Invalid string format for Vector3 conversion: " + std::string(text));
    return Vector3::zero();
}

}  // namespace engine::text
