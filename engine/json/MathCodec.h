#pragma once
// Vectors, quaternions, colours and rectangles as JSON objects of their components ({"x":..,"y":..,"z":..},
// {"r":..,"g":..,"b":..,"a":..}, {"x":..,"y":..,"width":..,"height":..}), the form stored records and templates
// use. Read over the current value like a record: an absent component keeps its value.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/json/Codec.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::json {

// The named float components of a math value type, in the order they are written.
template <class T>
struct FloatComponents;

template <>
struct FloatComponents<Vector2> {
    // The order here is the order of the keys in the output; reading finds keys by name, so their
    // order in the input does not matter.
    static constexpr std::array<std::pair<std::string_view, float Vector2::*>, 2> list{
        {{"x", &Vector2::x}, {"y", &Vector2::y}}};
};

template <>
struct FloatComponents<Vector3> {
    static constexpr std::array<std::pair<std::string_view, float Vector3::*>, 3> list{
        {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
};

template <>
struct FloatComponents<Vector4> {
    static constexpr std::array<std::pair<std::string_view, float Vector4::*>, 4> list{
        {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}};
};

template <>
struct FloatComponents<Quaternion> {
    // The four numbers are stored and read as they are, without normalising.
    static constexpr std::array<std::pair<std::string_view, float Quaternion::*>, 4> list{
        {{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}};
};

template <>
struct FloatComponents<Color> {
    // Components are plain floats with no range check beyond what a float can hold, so values
    // above 1 pass.
    static constexpr std::array<std::pair<std::string_view, float Color::*>, 4> list{
        {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
};

template <>
struct FloatComponents<Rect> {
    static constexpr std::array<std::pair<std::string_view, float Rect::*>, 4> list{
        {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
};

template <class T>
requires requires { FloatComponents<T>::list; }
struct Codec<T> {
    static void write(JsonWriter& writer, const T& value) {
        writer.beginObject();
        for (const auto& [name, member] : FloatComponents<T>::list) {
            writer.key(name);
            writer.number(value.*member);
        }
        writer.endObject();
    }
    template <class Json>
    static bool read(const Json& json, T& value, ReadContext& context) {
        if (!json.is_object()) return context.fail("expected an object");
        static constexpr auto names = componentNames();
        const auto found = findMembers(json, names);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!found[i]) continue;
            auto scope = context.enterKey(names[i]);
            if (!Codec<float>::read(*found[i], value.*FloatComponents<T>::list[i].second, context)) return false;
        }
        return true;
    }

private:
    static constexpr auto componentNames() {
        constexpr auto& list = FloatComponents<T>::list;
        std::array<std::string_view, list.size()> names{};
        for (std::size_t i = 0; i < list.size(); ++i) names[i] = list[i].first;
        return names;
    }
};

}  // namespace engine::json
