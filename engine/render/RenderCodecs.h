/*
 * Supplies the name tables for camera clear flags and light types, each a compile-time
 * specialisation chosen by the enumeration.
 */
#pragma once
// The render enumerations as template and record values, by name.

#include <array>
#include <string_view>
#include <utility>

#include "engine/json/EnumCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine::json {

template <>
struct EnumNames<CameraClearFlags> {
    // The length is written out: a new flag needs its row and a higher count, as a count without a
    // row leaves an empty name.
    static constexpr std::array<std::pair<std::string_view, CameraClearFlags>, 4> list{{
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing},
    }};
};

template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::pair<std::string_view, LightType>, 3> list{{
        {"Directional", LightType::Directional},
        {"Point", LightType::Point},
        {"Spot", LightType::Spot},
    }};
};

}  // namespace engine::json
