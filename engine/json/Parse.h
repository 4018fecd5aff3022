#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine::json {

// Deeper documents are refused; no record or template of the game comes near it.
inline constexpr int kMaxDepth = 64;

// The deepest nesting of objects and arrays in the text, counted outside strings; stops counting past `limit`.
inline int nestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest && (deepest = depth) > limit) break;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// Parses a whole document into `Json` (nlohmann::json, or nlohmann::ordered_json where the order of keys in the
// document matters). Never throws: malformed text, ill-formed UTF-8 in a string, trailing text or nesting deeper than
// kMaxDepth give a failure naming what is wrong.
template <class Json>
Result<Json> parse(std::string_view text) {
    // A plain scan refuses deep documents before parsing: about twice as fast as a depth callback in the parser.
    if (nestingDepth(text, kMaxDepth) > kMaxDepth)
        return Result<Json>::failure("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return Result<Json>::success(Json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string_view what = e.what();
        auto end = what.find("] ");
        return Result<Json>::failure(std::string(end == std::string_view::npos ? what : what.substr(end + 2)));
    } catch (const std::exception& e) {
        return Result<Json>::failure(e.what());
    }
}

}  // namespace engine::json
