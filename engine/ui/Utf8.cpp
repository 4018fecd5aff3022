/*
 * Steps through UTF-8 text one code point at a time. Counting, cutting a prefix and removing the
 * last code point all walk forward with next, so they agree on where a code point ends, even in
 * ill-formed text.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t next(std::string_view text, std::size_t& at) {
    unsigned char lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms and those above 0xF4 only values past
    // 0x10FFFF, so both fall through to the replacement.
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3;
    else
        return kReplacement;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. E2 82 AC gives 2, then 130, then 0x20AC.
    char32_t value = lead & (0x3F >> extra);
    std::size_t start = at;
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || !continuation(static_cast<unsigned char>(text[at]))) {
            // Going back to just after the lead consumes one byte only, so the bytes behind it are
            // read afresh and a loop over next still advances.
            at = start;
            return kReplacement;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    bool overlong = (extra == 2 && value < 0x800) || (extra == 3 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        at = start;
        return kReplacement;
    }
    return value;
}

std::size_t count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) next(text, at);
    return n;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) next(text, at);
    return text.substr(0, at);
}

void popBack(std::string& text) {
    // Walks from the front because stray continuation bytes count singly; empty text stays empty.
    std::size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        next(text, at);
    }
    text.resize(last);
}

void append(std::string& text, char32_t cp) {
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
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

}  // namespace engine::utf8
