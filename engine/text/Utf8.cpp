#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

struct Sequence {
    std::size_t length = 1;
    bool valid = false;
};

// Reads the sequence at `at` by the well-formed byte ranges of the Unicode standard (no overlong forms, no
// surrogates, nothing above U+10FFFF).
Sequence sequenceAt(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {i, false};
        unsigned char next = byte(at + i);
        bool inRange = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!inRange) return {i, false};
    }
    return {length, true};
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        Sequence s = sequenceAt(text, at);
        if (!s.valid) return false;
        at += s.length;
    }
    return true;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += sequenceAt(text, at).length;
    return count;
}

std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += sequenceAt(text, at).length;
    return text.substr(0, at);
}

std::string toValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        Sequence s = sequenceAt(text, at);
        if (s.valid)
            out.append(text.substr(at, s.length));
        else
            out += "\xEF\xBF\xBD";
        at += s.length;
    }
    return out;
}

}  // namespace engine::text
