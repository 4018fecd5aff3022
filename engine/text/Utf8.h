#pragma once
// UTF-8 helpers. Lengths count code points; each ill-formed sequence (its longest valid-looking start, at least one
// byte) counts as one code point, the one U+FFFD that replaces it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

bool isValidUtf8(std::string_view text);

std::size_t codePointCount(std::string_view text);

// The longest prefix of at most `count` code points; never splits a sequence.
std::string_view firstCodePoints(std::string_view text, std::size_t count);

// The text with every ill-formed sequence replaced by U+FFFD; well-formed text comes back unchanged.
std::string toValidUtf8(std::string_view text);

// The code point starting at text[at] (U+FFFD for an ill-formed sequence); `at` moves past it. Requires
// at < text.size().
char32_t nextCodePoint(std::string_view text, std::size_t& at);
// Removes the last code point (or ill-formed sequence), if any.
void popLastCodePoint(std::string& text);
// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void appendCodePoint(std::string& text, char32_t codePoint);

}  // namespace engine::text
