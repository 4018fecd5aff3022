#pragma once

#include "engine/json/Result.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace engine::json {

// Deeper documents are refused; no record or template of the game comes near it.
inline constexpr int kMaxDepth = 64;

// Parses a whole document into `Json` (nlohmann::json, or nlohmann::ordered_json where the order of keys in the
// document matters). Never throws: malformed text, ill-formed UTF-8 in a string, trailing text or nesting deeper than
// kMaxDepth give a failure with a reason.
template <class Json>
Result<Json> parse(std::string_view text) {
    struct TooDeep {};
    auto limitDepth = [](int depth, typename Json::parse_event_t event, Json&) {
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return Result<Json>::success(Json::parse(text.begin(), text.end(), limitDepth));
    } catch (const TooDeep&) {
        return Result<Json>::failure("nested deeper than " + std::to_string(kMaxDepth) + " levels");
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
