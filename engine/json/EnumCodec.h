#pragma once
// Enumerations as JSON strings of their value names ("Directional"). A module lets an enumeration take part by
// specialising EnumNames in namespace engine::json, in a header its registrations include:
//
//     template <>
//     struct EnumNames<LightType> {
//         static constexpr std::array<std::pair<std::string_view, LightType>, 3> list{
//             {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}}};
//     };

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Codec.h"

namespace engine::json {

template <class T>
struct EnumNames;

template <class T>
requires std::is_enum_v<T> && requires { EnumNames<T>::list; }
struct Codec<T> {
    // A value without a name is written as its number, which reads back as an error rather than another value.
    static void write(JsonWriter& writer, T value) {
        for (const auto& [name, named] : EnumNames<T>::list)
            if (named == value) {
                writer.string(name);
                return;
            }
        writer.integer(static_cast<std::int64_t>(value));
    }
    template <class Json>
    static bool read(const Json& json, T& value, ReadContext& context) {
        if (!json.is_string()) return context.fail("expected one of " + allowed());
        const std::string_view text = textOf(json);
        for (const auto& [name, named] : EnumNames<T>::list)
            if (name == text) {
                value = named;
                return true;
            }
        std::string message(1, '"');
        message.append(text).append("\" is not one of ").append(allowed());
        return context.fail(message);
    }

private:
    // The names for a failure text: "A", "B".
    static std::string allowed() {
        std::string out;
        for (const auto& entry : EnumNames<T>::list)
            out += (out.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
        return out;
    }
};

}  // namespace engine::json
