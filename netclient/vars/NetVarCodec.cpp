#include "netclient/vars/NetVarCodec.h"

#include <bit>
#include <string_view>
#include <utility>

#include "netclient/common/Utf8.h"

namespace netclient {
namespace {

template <class U>
void putLittleEndian(Bytes& out, U bits) {
    // The lowest byte goes first: a 16-bit 300 is 0x012C and is written as 2C 01.
    for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Reads sizeof(U) bytes without checking the length, so the caller must have checked it, as
// decodeNumber does.
template <class U>
U getLittleEndian(std::span<const std::uint8_t> bytes) {
    U bits = 0;
    // Each byte is widened to U before the shift; as a plain int it could not be shifted by the 32
    // to 56 bits a 64-bit value needs.
    for (std::size_t i = 0; i < sizeof(U); ++i) bits = static_cast<U>(bits | static_cast<U>(bytes[i]) << (8 * i));
    return bits;
}

// The unsigned integer of a number's width, which carries its bits.
template <class T>
using BitsOf =
    std::conditional_t<sizeof(T) == 8, std::uint64_t, std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

template <class T>
Bytes encodeNumber(T value) {
    Bytes out;
    // bit_cast keeps the exact bit pattern, so floats survive unchanged: 1.0f is 0x3F800000 and is
    // written as 00 00 80 3F.
    putLittleEndian(out, std::bit_cast<BitsOf<T>>(value));
    return out;
}

// Decoded values are built in place in the optional: moved into it from a temporary variant instead, GCC 12 at -O2
// under ASan takes the string alternative to be read uninitialised (-Wmaybe-uninitialized).
template <class T, class... Args>
std::optional<NetVarValue> decoded(Args&&... args) {
    return std::optional<NetVarValue>(std::in_place, std::in_place_type<T>, std::forward<Args>(args)...);
}

template <class T>
std::optional<NetVarValue> decodeNumber(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(T)) return std::nullopt;
    return decoded<T>(std::bit_cast<T>(getLittleEndian<BitsOf<T>>(bytes)));
}

template <class T>
std::optional<NetVarValue> decodeAs(std::span<const std::uint8_t> bytes) {
    if constexpr (std::is_same_v<T, std::string>) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!isValidUtf8(text)) return std::nullopt;
        return decoded<std::string>(text);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t>) {
        if (bytes.empty()) return std::nullopt;
        if constexpr (std::is_same_v<T, bool>)
            return decoded<bool>(bytes[0] != 0);
        else
            return decoded<std::uint8_t>(bytes[0]);
    } else {
        return decodeNumber<T>(bytes);
    }
}

// One decoder per alternative, called straight into the result (assigning into an empty optional raises the same
// false warning).
template <std::size_t... I>
std::optional<NetVarValue> decodeByIndex(std::size_t index, std::span<const std::uint8_t> bytes,
                                         std::index_sequence<I...>) {
    using Decoder = std::optional<NetVarValue> (*)(std::span<const std::uint8_t>);
    static constexpr Decoder decoders[] = {&decodeAs<std::variant_alternative_t<I, NetVarValue>>...};
    if (index >= sizeof...(I)) return std::nullopt;
    return decoders[index](bytes);
}

}  // namespace

Bytes NetVarCodec::Encode(const NetVarValue& value) {
    return std::visit(
        [](const auto& v) -> Bytes {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return Bytes(v.begin(), v.end());
            } else if constexpr (std::is_same_v<T, bool>) {
                return Bytes{static_cast<std::uint8_t>(v ? 1 : 0)};
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                // A byte travels as a 16-bit number.
                return Bytes{v, 0};
            } else {
                return encodeNumber(v);
            }
        },
        value);
}

std::optional<NetVarValue> NetVarCodec::Decode(varType type, std::span<const std::uint8_t> bytes) {
    // Codes start at 1 and indexes at 0, so _Double, code 5, becomes index 4. Code 0 would wrap
    // round to a huge index; it and codes above 11 are refused below.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (static_cast<std::size_t>(type) == 0 || index >= std::variant_size_v<NetVarValue>) return std::nullopt;
    return decodeByIndex(index, bytes, std::make_index_sequence<std::variant_size_v<NetVarValue>>{});
}

}  // namespace netclient
