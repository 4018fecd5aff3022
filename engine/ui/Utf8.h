#pragma once
// The few UTF-8 steps the interface needs: text layout measures code points, input fields limit and edit
// them. An ill-formed byte counts as one code point, U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point starting at text[at]; at moves past it. Requires at < text.size().
char32_t next(std::string_view text, std::size_t& at);
std::size_t count(std::string_view text);
// The longest prefix of at most `count` code points.
std::string_view prefix(std::string_view text, std::size_t count);
// Removes the last code point, if any.
void popBack(std::string& text);
void append(std::string& text, char32_t codePoint);

}  // namespace engine::utf8
