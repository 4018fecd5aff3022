/*
 * Walks UTF-8 text one sequence at a time to check, count, cut, repair and decode it, and encodes
 * single code points. The readers share sequenceAt, which reports a length of at least one even
 * for ill-formed bytes, so their loops advance and agree on where a bad piece ends. Such a piece
 * counts as one code point, just like the U+FFFD that replaces it.
 */
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// When valid is false, length is the size of the bad piece to skip: its first byte and the
// following bytes that still fitted.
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
    // 0xC0 and 0xC1 could only start overlong forms and 0x80 to 0xBF are continuation bytes, so
    // they all end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A lower second byte would give a value under U+0800, which fits in two bytes. After
        // 0xED, one above 0x9F would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // A lower second byte would give a value under U+10000. After 0xF4, one above 0x8F would
        // pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return {i, false};
        unsigned char next = byte(at + i);
        bool inRange = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        // The byte that does not fit is left for the next call, as it may start a sequence: E2 82
        // 41 is a bad piece of two bytes, then "A".
        if (!inRange) return {i, false};
    }
    return {length, true};
}

constexpr char32_t kReplacement = 0xFFFD;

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
    // Moves by whole sequences, so the cut never splits a character; a count past the end gives
    // the whole text.
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += sequenceAt(text, at).length;
    return text.substr(0, at);
}

std::string toValidUtf8(std::string_view text) {
    std::string out;
    // Only a starting size, since a single bad byte grows to three.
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

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    // `at` must lie inside the text, because the first byte is read without a check.
    Sequence s = sequenceAt(text, at);
    std::size_t start = at;
    at += s.length;
    if (!s.valid) return kReplacement;
    auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[start + i])); };
    if (s.length == 1) return byte(0);
    // Masks off the length marker of the lead byte, leaving four bits for length 3. E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t value = byte(0) & (0x7Fu >> s.length);
    for (std::size_t i = 1; i < s.length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

void popLastCodePoint(std::string& text) {
    // Searches from the front, so that the last piece is the one the other functions see. An empty
    // text stays empty.
    std::size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        at += sequenceAt(text, at).length;
    }
    text.resize(last);
}

void appendCodePoint(std::string& text, char32_t cp) {
    // Surrogates and values past the Unicode range are replaced, so that what is appended is
    // well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC is split into 4, 6 and 6 bits and becomes E2 82 AC.
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (cp >> 18));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine::text
