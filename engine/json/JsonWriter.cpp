#include "engine/json/JsonWriter.h"

#include <cmath>
#include <limits>

#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"

namespace engine::json {

void JsonWriter::separate() {
    if (afterValue_) out_ += ',';
    afterValue_ = false;
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
}

void JsonWriter::endObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
}

void JsonWriter::endArray() {
    out_ += ']';
    afterValue_ = true;
}

void JsonWriter::key(std::string_view name) {
    string(name);
    out_ += ':';
    // string() has just marked the key as a finished value; clearing that keeps a comma from
    // following the colon. After {"a":1 the next key still gets its comma.
    afterValue_ = false;
}

void JsonWriter::boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
    afterValue_ = true;
}

void JsonWriter::integer(std::int64_t value) {
    separate();
    out_ += std::to_string(value);
    afterValue_ = true;
}

void JsonWriter::unsignedInteger(std::uint64_t value) {
    separate();
    out_ += std::to_string(value);
    afterValue_ = true;
}

void JsonWriter::number(float value) {
    if (std::isnan(value)) value = 0.0f;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    std::string text = text::floatText(value);
    // "1" becomes "1.0", while "0.5" and "1E+07" already read as floats.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    separate();
    out_ += text;
    afterValue_ = true;
}

void JsonWriter::string(std::string_view value) {
    // Declared outside the if because value may become a view into it and is read until the end.
    std::string valid;
    if (!text::isValidUtf8(value)) {
        valid = text::toValidUtf8(value);
        value = valid;
    }
    separate();
    out_ += '"';
    for (char c : value) {
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 15];
            } else {
                out_ += c;
            }
        }
    }
    out_ += '"';
    afterValue_ = true;
}

}  // namespace engine::json
