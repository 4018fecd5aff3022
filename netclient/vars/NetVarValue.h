#pragma once
// The value types a synchronised variable may have, and the type code of each. The codes never go on the wire;
// they choose the encoding of the value's bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace netclient {

enum class varType : std::uint8_t {
    _Int32 = 1,
    _String = 2,
    _UInt32 = 3,
    _Byte = 4,
    _Double = 5,
    _Boolean = 6,
    _Single = 7,
    _Int64 = 8,
    _UInt64 = 9,
    _Int16 = 10,
    _UInt16 = 11,
};

// One value of a variable; the alternatives are in type-code order, so index + 1 is the code.
using NetVarValue = std::variant<std::int32_t, std::string, std::uint32_t, std::uint8_t, double, bool, float,
                                 std::int64_t, std::uint64_t, std::int16_t, std::uint16_t>;

namespace detail {

template <class T, std::size_t I = 0>
constexpr std::size_t netVarIndex() {
    if constexpr (I == std::variant_size_v<NetVarValue>) {
        return I;
    } else if constexpr (std::is_same_v<T, std::variant_alternative_t<I, NetVarValue>>) {
        return I;
    } else {
        return netVarIndex<T, I + 1>();
    }
}

}  // namespace detail

// True for the C++ types a variable may have.
template <class T>
inline constexpr bool isNetVarType = detail::netVarIndex<T>() < std::variant_size_v<NetVarValue>;

// The type code of a C++ type; other types do not compile.
template <class T>
constexpr varType varTypeOf() {
    static_assert(isNetVarType<T>, "a synchronised variable must have one of the types of NetVarValue");
    return static_cast<varType>(detail::netVarIndex<T>() + 1);
}

// Equality by value, with NaN equal to NaN, so a NaN variable is not sent again on every frame.
bool sameNetVarValue(const NetVarValue& a, const NetVarValue& b);

}  // namespace netclient
