#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

// Builds compact JSON text (no blanks, no line breaks) in the order of the calls; separators are its own business.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value inside an object.
    void key(std::string_view name);

    void boolean(bool value);
    void integer(std::int64_t value);
    void unsignedInteger(std::uint64_t value);
    // The float text form, with ".0" added to whole values so the number reads as a float ("1.0", "0.5",
    // "1E+07"). JSON has no NaN or infinities: NaN is written 0.0 and the infinities as the largest finite floats.
    void number(float value);
    // JSON-escaped; ill-formed UTF-8 is written as U+FFFD, other non-ASCII text raw.
    void string(std::string_view value);

    std::string take() { return std::move(out_); }

private:
    void separate();

    std::string out_;
    bool afterValue_ = false;
};

}  // namespace engine::json
