#pragma once
// How each field type is written to and read from JSON. A module adds a type by specialising Codec<T> with
//     static void write(JsonWriter&, const T&);
//     template <class Json> static bool read(const Json&, T& value, ReadContext&);
// where read changes `value` only as far as it gets and reports a failure through the context. `Json` is a parsed
// nlohmann::json or ordered_json, or a DomValue of the fast record reader; codecs look members up through
// findMember so that both serve.

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "engine/json/ReadContext.h"
#include "engine/reflect/Reflect.h"

namespace engine::json {

template <class T>
struct Codec;

// The text of a parsed string value.
template <class Json>
std::string_view textOf(const Json& string) {
    return string.template get_ref<const std::string&>();
}

// The value under `key` in a parsed object, or null when it has none.
template <class Json>
const Json* findMember(const Json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The value under each of `keys` in a parsed object, null for each key it does not have.
template <class Json, std::size_t N>
std::array<const Json*, N> findMembers(const Json& object, const std::array<std::string_view, N>& keys) {
    std::array<const Json*, N> found{};
    for (std::size_t i = 0; i < N; ++i) found[i] = findMember(object, keys[i]);
    return found;
}

template <>
struct Codec<bool> {
    static void write(JsonWriter& writer, bool value) { writer.boolean(value); }
    template <class Json>
    static bool read(const Json& json, bool& value, ReadContext& context) {
        if (!json.is_boolean()) return context.fail("expected true or false");
        value = json.template get<bool>();
        return true;
    }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct Codec<T> {
    static void write(JsonWriter& writer, T value) {
        if constexpr (std::is_signed_v<T>)
            writer.integer(value);
        else
            writer.unsignedInteger(value);
    }
    template <class Json>
    static bool read(const Json& json, T& value, ReadContext& context) {
        if (!json.is_number_integer()) return context.fail("expected an integer");
        if (json.is_number_unsigned()) {
            auto number = json.template get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return context.fail("integer out of range");
            value = static_cast<T>(number);
            return true;
        }
        auto number = json.template get<std::int64_t>();
        if (!std::in_range<T>(number)) return context.fail("integer out of range");
        value = static_cast<T>(number);
        return true;
    }
};

template <>
struct Codec<float> {
    static void write(JsonWriter& writer, float value) { writer.number(value); }
    template <class Json>
    static bool read(const Json& json, float& value, ReadContext& context) {
        if (!json.is_number()) return context.fail("expected a number");
        auto number = json.template get<double>();
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return context.fail("number out of range");
        value = static_cast<float>(number);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static void write(JsonWriter& writer, const std::string& value) { writer.string(value); }
    template <class Json>
    static bool read(const Json& json, std::string& value, ReadContext& context) {
        if (!json.is_string()) return context.fail("expected a string");
        value.assign(textOf(json));
        return true;
    }
};

// A list read from JSON replaces the whole list; its elements start from their defaults.
template <class T>
struct Codec<std::vector<T>> {
    static void write(JsonWriter& writer, const std::vector<T>& list) {
        writer.beginArray();
        for (const T& item : list) Codec<T>::write(writer, item);
        writer.endArray();
    }
    template <class Json>
    static bool read(const Json& json, std::vector<T>& list, ReadContext& context) {
        if (!json.is_array()) return context.fail("expected an array");
        std::vector<T> items;
        items.reserve(json.size());
        auto scope = context.enterIndex(0);
        for (const auto& element : json) {
            context.setIndex(items.size());
            if constexpr (std::is_same_v<T, bool>) {
                bool item = false;  // a vector<bool> element is no bool&
                if (!Codec<bool>::read(element, item, context)) return false;
                items.push_back(item);
            } else {
                // Read in place; on a failure the whole list is dropped anyway.
                if (!Codec<T>::read(element, items.emplace_back(), context)) return false;
            }
        }
        list = std::move(items);
        return true;
    }
};

// A registered record: an object with its fields in declaration order. Read over the value in place, so an absent
// key keeps its value and an unknown key is ignored; a property is set once its whole value has been read.
template <reflect::Reflected T>
struct Codec<T> {
    static void write(JsonWriter& writer, const T& record) {
        writer.beginObject();
        reflect::forEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::ValueType;
            writer.key(field.name);
            Codec<Value>::write(writer, field.get(record));
        });
        writer.endObject();
    }
    template <class Json>
    static bool read(const Json& json, T& record, ReadContext& context) {
        if (!json.is_object()) return context.fail("expected an object");
        static constexpr auto names = reflect::fieldNames<T>();
        const auto members = findMembers(json, names);
        bool ok = true;
        std::size_t index = 0;
        reflect::forEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::ValueType;
            const auto& found = members[index++];
            if (!ok || !found) return;
            auto scope = context.enterKey(field.name);
            ok = field.update(record, [&](Value& value) { return Codec<Value>::read(*found, value, context); });
        });
        return ok;
    }
};

}  // namespace engine::json
