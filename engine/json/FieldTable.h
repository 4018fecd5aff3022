#pragma once
// The registered fields (and properties) of one type, set by name from JSON values on an object reached through a
// base pointer: templates and scenes name a component type and give values for some of its fields.
//
//     const auto& fields = FieldTable<Component>::of<Door>();
//     Result<> set = fields.set(component, "Speed", value);

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/json/Codec.h"
#include "engine/json/EnumCodec.h"
#include "engine/json/MathCodec.h"
#include "engine/reflect/Reflect.h"

namespace engine::json {

template <class Base>
class FieldTable {
public:
    // The table of T, built once.
    template <reflect::Reflected T>
    requires std::derived_from<T, Base> &&
        (std::same_as<T, Base> || std::is_polymorphic_v<Base>)static const FieldTable& of() {
        static const FieldTable table = build<T>();
        return table;
    }

    // Sets a field to a value decoded once, on another object of the same type.
    using Apply = std::function<void(Base&)>;

    // Reads `value` into the field `name` of `object` as a record field is read (a record value over the field's
    // current value). Fails, leaving the object unchanged, when the name is not a field of this type, the object is
    // not of this type, or the value does not fit; the error names the field.
    Result<> set(Base& object, std::string_view name, const nlohmann::ordered_json& value) const {
        Result<Apply> decoded = decode(object, name, value);
        return decoded ? Result<>::success() : Result<>::failure(decoded.error());
    }

    // The same, and on success a function that sets the value just read on another object of this type: an object
    // made with the same defaults and given the same earlier values then ends as `object` did, without reading again.
    Result<Apply> decode(Base& object, std::string_view name, const nlohmann::ordered_json& value) const {
        if (!isInstance_(object))
            return Result<Apply>::failure("the object is not of the type that has field \"" + std::string(name) + "\"");
        for (const Entry& entry : entries_) {
            if (entry.name != name) continue;
            try {
                return entry.decode(object, value);
            } catch (const std::exception& e) {
                return Result<Apply>::failure(std::string(name) + ": " + e.what());
            }
        }
        return Result<Apply>::failure("unknown field \"" + std::string(name) + "\"");
    }

    bool has(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.name == name) return true;
        return false;
    }

    // The field names in declaration order.
    std::vector<std::string_view> names() const {
        std::vector<std::string_view> out;
        for (const Entry& entry : entries_) out.push_back(entry.name);
        return out;
    }

private:
    struct Entry {
        std::string_view name;
        std::function<Result<Apply>(Base&, const nlohmann::ordered_json&)> decode;
    };

    // The object as T; set has checked that it is one.
    template <class T>
    static T& as(Base& object) {
        return static_cast<T&>(object);
    }

    template <class T>
    static FieldTable build() {
        FieldTable table;
        table.isInstance_ = [](Base& object) {
            if constexpr (std::same_as<T, Base>)
                return true;
            else
                return dynamic_cast<T*>(&object) != nullptr;
        };
        reflect::forEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::ValueType;
            table.entries_.push_back(
                {field.name, [field](Base& object, const nlohmann::ordered_json& value) -> Result<Apply> {
                     T& target = as<T>(object);
                     Value updated = field.get(target);
                     ReadContext context;
                     auto scope = context.enterKey(field.name);
                     if (!Codec<Value>::read(value, updated, context)) return Result<Apply>::failure(context.reason());
                     field.set(target, updated);
                     return Result<Apply>::success(
                         [field, updated = std::move(updated)](Base& other) { field.set(as<T>(other), updated); });
                 }});
        });
        return table;
    }

    std::vector<Entry> entries_;
    bool (*isInstance_)(Base&) = nullptr;
};

}  // namespace engine::json
