#pragma once
// One registration per record or component type lists its fields in declaration order, inside the type:
//
//     struct DialogLine {
//         std::int32_t ID = 0;
//         std::string DialogName;
//         ENGINE_REFLECT(DialogLine, ID, DialogName)
//     };
//
// Each key is the member's own name. JSON records, template and scene values all read fields through it, so a type
// registers once. Up to 64 fields.

#include "engine/reflect/Field.h"

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace engine::reflect {

// A type with its own registration; a derived type does not count through its base's.
template <class T>
concept Reflected = requires { typename T::ReflectedType; } && std::is_same_v<typename T::ReflectedType, T>;

// Calls `visit` with each Field of T in declaration order.
template <Reflected T, class Visitor>
constexpr void forEachField(Visitor&& visit) {
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::reflectedFields());
}

template <Reflected T>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<decltype(T::reflectedFields())>;
}

}  // namespace engine::reflect

#define ENGINE_REFLECT(Type, ...)                                                                  \
    using ReflectedType = Type;                                                                    \
    static constexpr auto reflectedFields() {                                                      \
        return std::make_tuple(ENGINE_REFLECT_FOR_EACH(ENGINE_REFLECT_FIELD, Type, __VA_ARGS__)); \
    }

#define ENGINE_REFLECT_FIELD(Type, name) ::engine::reflect::field(#name, &Type::name)

// Applies macro(type, x) to each further argument, joined by commas; each rescan level takes one argument.
#define ENGINE_REFLECT_FOR_EACH(macro, type, ...) \
    __VA_OPT__(ENGINE_REFLECT_EXPAND(ENGINE_REFLECT_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define ENGINE_REFLECT_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(, ENGINE_REFLECT_FOR_EACH_AGAIN ENGINE_REFLECT_PARENS(macro, type, __VA_ARGS__))
#define ENGINE_REFLECT_FOR_EACH_AGAIN() ENGINE_REFLECT_FOR_EACH_STEP
#define ENGINE_REFLECT_PARENS ()
#define ENGINE_REFLECT_EXPAND(...) ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(ENGINE_REFLECT_EXPAND16(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND16(...) ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(ENGINE_REFLECT_EXPAND4(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND4(...) ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(ENGINE_REFLECT_EXPAND1(__VA_ARGS__))))
#define ENGINE_REFLECT_EXPAND1(...) __VA_ARGS__
