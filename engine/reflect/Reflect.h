#pragma once
// One registration per record or component type lists its fields in declaration order, inside the type:
//
//     struct DialogLine {
//         std::int32_t ID = 0;
//         std::string DialogName;
//         ENGINE_REFLECT(DialogLine, ID, DialogName)
//     };
//
// Each key is the member's own name. A value kept behind accessors is registered as a property, (getter, setter),
// keyed by the getter's name, beside the member fields:
//
//     ENGINE_REFLECT(BoxCollider, (center, setCenter), (size, setSize))
//
// A type that adds to a registered base starts from the base's entries:
//
//     ENGINE_REFLECT_DERIVED(MeshRenderer, Renderer)
//
// JSON records, template and scene values all read entries through it, so a type registers once. Up to 64 entries
// of its own.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/reflect/Field.h"
#include "engine/reflect/Property.h"

namespace engine::reflect {

// A type with its own registration; a derived type does not count through its base's.
template <class T>
concept Reflected = requires {
    typename T::ReflectedType;
}
&&std::is_same_v<typename T::ReflectedType, T>;

// Calls `visit` with each entry of T (a Field or a Property) in declaration order.
template <Reflected T, class Visitor>
constexpr void forEachField(Visitor&& visit) {
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::reflectedFields());
}

// The keys of T's entries in declaration order.
template <Reflected T>
constexpr auto fieldNames() {
    return std::apply(
        [](const auto&... fields) { return std::array<std::string_view, sizeof...(fields)>{fields.name...}; },
        T::reflectedFields());
}

template <Reflected T>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<decltype(T::reflectedFields())>;
}

}  // namespace engine::reflect

#define ENGINE_REFLECT(Type, ...)                                                                 \
    using ReflectedType = Type;                                                                   \
    static constexpr auto reflectedFields() {                                                     \
        return std::make_tuple(ENGINE_REFLECT_FOR_EACH(ENGINE_REFLECT_ENTRY, Type, __VA_ARGS__)); \
    }

#define ENGINE_REFLECT_DERIVED(Type, Base, ...)                                                                   \
    using ReflectedType = Type;                                                                                   \
    static constexpr auto reflectedFields() {                                                                     \
        return std::tuple_cat(Base::reflectedFields(),                                                            \
                              std::make_tuple(ENGINE_REFLECT_FOR_EACH(ENGINE_REFLECT_ENTRY, Type, __VA_ARGS__))); \
    }

// A plain name is a member field; a parenthesised (getter, setter) pair is a property.
#define ENGINE_REFLECT_ENTRY(Type, entry) \
    ENGINE_REFLECT_CAT(ENGINE_REFLECT_ENTRY_, ENGINE_REFLECT_IS_PAIR(entry))(Type, entry)
#define ENGINE_REFLECT_ENTRY_0(Type, name) ::engine::reflect::field(#name, &Type::name)
#define ENGINE_REFLECT_ENTRY_1(Type, pair) ENGINE_REFLECT_PROPERTY(Type, ENGINE_REFLECT_UNPAREN pair)
#define ENGINE_REFLECT_PROPERTY(Type, ...) ENGINE_REFLECT_PROPERTY_OF(Type, __VA_ARGS__)
#define ENGINE_REFLECT_PROPERTY_OF(Type, getter, setter) \
    ::engine::reflect::property<Type>(#getter, &Type::getter, &Type::setter)
#define ENGINE_REFLECT_UNPAREN(...) __VA_ARGS__

// 1 when the argument is in parentheses, else 0: "PROBE (a, b)" expands to a second argument of 1.
#define ENGINE_REFLECT_IS_PAIR(x) ENGINE_REFLECT_SECOND(ENGINE_REFLECT_PAIR_PROBE x, 0, ~)
#define ENGINE_REFLECT_PAIR_PROBE(...) ~, 1
#define ENGINE_REFLECT_SECOND(...) ENGINE_REFLECT_SECOND_OF(__VA_ARGS__)
#define ENGINE_REFLECT_SECOND_OF(first, second, ...) second
#define ENGINE_REFLECT_CAT(a, b) ENGINE_REFLECT_CAT_OF(a, b)
#define ENGINE_REFLECT_CAT_OF(a, b) a##b

// Applies macro(type, x) to each further argument, joined by commas; each rescan level takes one argument.
#define ENGINE_REFLECT_FOR_EACH(macro, type, ...) \
    __VA_OPT__(ENGINE_REFLECT_EXPAND(ENGINE_REFLECT_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define ENGINE_REFLECT_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(, ENGINE_REFLECT_FOR_EACH_AGAIN ENGINE_REFLECT_PARENS(macro, type, __VA_ARGS__))
#define ENGINE_REFLECT_FOR_EACH_AGAIN() ENGINE_REFLECT_FOR_EACH_STEP
#define ENGINE_REFLECT_PARENS ()
#define ENGINE_REFLECT_EXPAND(...) \
    ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND16(...) \
    ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND4(...) \
    ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND1(...) __VA_ARGS__
