#include "level/map/CompactJsonCursor.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace level {

namespace {

// The byte a short escape stands for; 0 for an escape the cursor leaves to the general reader.
char unescaped(char escape) {
    switch (escape) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
    }
}

// Writes the text between `from` and `to` with its escapes undone to `write`; returns the end of what it wrote,
// or null at an escape left to the general reader. The bounds are plain values, so the stores of the bytes
// cannot make the compiler read them again.
char* unescape(const char* from, const char* to, char* write) {
    for (const char* c = from; c != to; ++c) {
        char byte = *c;
        if (byte == '\\' && (byte = unescaped(*++c)) == 0) return nullptr;
        *write++ = byte;
    }
    return write;
}

bool isPlain(char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool CompactJsonCursor::stringSpan(StringSpan& span) {
    if (!take("\"")) return false;
    span.start = at_;
    span.escaped = false;
    bool plain = true;
    for (;; ++at_) {
        if (at_ == end_) return false;
        const char byte = *at_;
        if (byte == '"') break;
        if (byte == '\\') {
            span.escaped = true;
            if (++at_ == end_) return false;
        } else {
            plain &= isPlain(byte);
        }
    }
    span.close = at_++;
    return plain;
}

template <class T, class Read>
bool CompactJsonCursor::leafList(std::vector<T>& out, Read&& read) {
    thread_local std::vector<T> scratch;
    scratch.clear();
    if (!list([&] { return read(scratch.emplace_back()); })) return false;
    out.assign(scratch.begin(), scratch.end());
    return true;
}

bool CompactJsonCursor::strings(std::vector<std::string>& out) {
    thread_local std::vector<StringSpan> spans;
    spans.clear();
    if (!list([&] { return stringSpan(spans.emplace_back()); })) return false;
    out.resize(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const StringSpan& span = spans[i];
        std::string& text = out[i];
        if (!span.escaped) {
            text.assign(span.start, span.close);
            continue;
        }
        // The text is no longer than its escaped form.
        text.resize(static_cast<std::size_t>(span.close - span.start));
        char* end = unescape(span.start, span.close, text.data());
        if (!end) return false;
        text.resize(static_cast<std::size_t>(end - text.data()));
    }
    return true;
}

bool CompactJsonCursor::integers(std::vector<std::int32_t>& out) {
    return leafList(out, [&](std::int32_t& value) { return integer(value); });
}

bool CompactJsonCursor::vectors(std::vector<engine::Vector3>& out) {
    return leafList(out, [&](engine::Vector3& value) { return vector(value); });
}

bool CompactJsonCursor::digits() {
    const char* start = at_;
    while (at_ != end_ && isDigit(*at_)) ++at_;
    return at_ != start;
}

bool CompactJsonCursor::integer(std::int32_t& out) {
    const char* start = at_;
    const bool negative = take("-");
    const char* first = at_;
    if (!digits()) return false;
    // "-0" and leading zeros are JSON numbers the general reader may see otherwise; they are left to it.
    if (*first == '0' && (at_ - first > 1 || negative)) return false;
    if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    auto [end, error] = std::from_chars(start, at_, out);
    return error == std::errc() && end == at_;
}

bool CompactJsonCursor::number(float& out) {
    const char* start = at_;
    take("-");
    const char* first = at_;
    if (!digits() || (*first == '0' && at_ - first > 1)) return false;
    if (take(".") && !digits()) return false;
    if (take("e") || take("E")) {
        if (!take("+")) take("-");
        if (!digits()) return false;
    }
    double value = 0;
    auto [end, error] = std::from_chars(start, at_, value);
    if (error != std::errc() || end != at_ || !(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

bool CompactJsonCursor::vector(engine::Vector3& out) {
    return take("{\"x\":") && number(out.x) && take(",\"y\":") && number(out.y) && take(",\"z\":") && number(out.z) &&
           take("}");
}

}  // namespace level
