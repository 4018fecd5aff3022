/*
 * Converts between bytes and Base64 text by packing three bytes or four symbols into one 24-bit
 * group and cutting it up again. Both directions share one alphabet, the decoder through its
 * reverse table.
 */
#include "engine/text/Base64.h"

#include <array>
#include <cstdint>

namespace engine::text {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Symbol value 0..63 by character, -1 for anything else. "=" is -1 too, so padding in a wrong
// place is rejected like a foreign character.
constexpr std::array<std::int8_t, 256> kValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}();

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        // A group of n bytes gives n + 1 symbols, then "=". For example "Ma" packs to 0x4D6100,
        // whose six-bit pieces 19, 22 and 4 give "TWE=".
        for (std::size_t j = 0; j < 4; ++j) out += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a non-zero multiple of four here, so the second-last character exists.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        std::size_t symbols = lastGroup ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // Padded positions count as zero bits, which keeps the real symbols at the top of the
            // group.
            std::int8_t value = j < symbols ? kValues[static_cast<unsigned char>(text[i + j])] : 0;
            if (value < 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // "TWE=" has three symbols, so two bytes, and the mask below is 0xFF. "TWF=" leaves 0x40
        // under that mask and is refused.
        std::size_t bytes = symbols - 1;
        // Bits below the last whole byte must be zero, so that every byte string has exactly one text.
        if (group & ((1u << (8 * (3 - bytes))) - 1)) return std::nullopt;
        for (std::size_t j = 0; j < bytes; ++j) out += static_cast<char>((group >> (16 - 8 * j)) & 0xFF);
    }
    return out;
}

}  // namespace engine::text
