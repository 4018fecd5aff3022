#pragma once
// How each field type is written to and read from JSON. A module adds a type by specialising Codec<T> with
//     static void write(JsonWriter&, const T&);
//     template <class Json> static bool read(const Json&, T& value, ReadContext&);
// where read changes `value` only as far as it gets and reports a failure through the context.

#include "engine/json/JsonWriter.h"
#include "engine/json/ReadContext.h"
#include "engine/reflect/Reflect.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine::json {

template <class T>
struct Codec;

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
    requires std::integral<T> && (!std::same_as<T, bool>)
struct Codec<T> {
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
        value = json.template get_ref<const std::string&>();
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
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto scope = context.enterIndex(i);
            T item{};
            if (!Codec<T>::read(json[i], item, context)) return false;
            items.push_back(std::move(item));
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
        bool ok = true;
        reflect::forEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::ValueType;
            if (!ok) return;
            auto found = json.find(field.name);
            if (found == json.end()) return;
            auto scope = context.enterKey(field.name);
            ok = field.update(record, [&](Value& value) { return Codec<Value>::read(*found, value, context); });
        });
        return ok;
    }
};

}  // namespace engine::json
