/*
 * Lists the text names of the physics enumerations as compile-time tables, one EnumNames
 * specialization per type, for the shared enum codec to use.
 */
#pragma once
// The physics enumerations as template and record values, by name. A rigid body's constraints take one name, the
// combined ones ("Rotation", "All") included.

#include <array>
#include <string_view>
#include <utility>

#include "engine/json/EnumCodec.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"

namespace engine::json {

// The entry count is part of the array type. A new value needs the count raised too: too small a
// count does not compile, too large a one leaves an entry with an empty name.
template <>
struct EnumNames<Axis> {
    static constexpr std::array<std::pair<std::string_view, Axis>, 3> list{{
        {"X", Axis::X},
        {"Y", Axis::Y},
        {"Z", Axis::Z},
    }};
};

template <>
struct EnumNames<MaterialCombine> {
    static constexpr std::array<std::pair<std::string_view, MaterialCombine>, 4> list{{
        {"Average", MaterialCombine::Average},
        {"Minimum", MaterialCombine::Minimum},
        {"Multiply", MaterialCombine::Multiply},
        {"Maximum", MaterialCombine::Maximum},
    }};
};

// Freeze values can be combined, but a mix such as PositionX with RotationY has no entry here;
// Position, Rotation and All are the combined values with names.
template <>
struct EnumNames<Freeze> {
    static constexpr std::array<std::pair<std::string_view, Freeze>, 10> list{{
        {"None", Freeze::None},
        {"PositionX", Freeze::PositionX},
        {"PositionY", Freeze::PositionY},
        {"PositionZ", Freeze::PositionZ},
        {"RotationX", Freeze::RotationX},
        {"RotationY", Freeze::RotationY},
        {"RotationZ", Freeze::RotationZ},
        {"Position", Freeze::Position},
        {"Rotation", Freeze::Rotation},
        {"All", Freeze::All},
    }};
};

}  // namespace engine::json
