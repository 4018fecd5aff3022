#pragma once
// Base64 with the standard alphabet and "=" padding.

#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

std::string base64Encode(std::string_view bytes);

// Strict: the length is a multiple of four, only alphabet characters, "=" only as the last one or two, and the
// unused bits of the last group are zero. Absent on any other text (white space included); "" decodes to "".
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::text
