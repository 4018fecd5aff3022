#include "engine/text/VectorText.h"

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"

#include <optional>

namespace engine::text {
namespace {

std::optional<std::array<float, 3>> readThreeParts(std::string_view text) {
    std::array<float, 3> xyz{};
    for (std::size_t i = 0; i < 3; ++i) {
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

std::string vectorText(const std::array<float, 3>& xyz) {
    return floatText(xyz[0]) + "," + floatText(xyz[1]) + "," + floatText(xyz[2]);
}

std::array<float, 3> parseVectorText(std::string_view text) {
    if (auto xyz = readThreeParts(text)) return *xyz;
    // A part that is no number is reported like a wrong part count instead of aborting the caller's load.
    Log::error("Invalid string format for Vector3 conversion: " + std::string(text));
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace engine::text
