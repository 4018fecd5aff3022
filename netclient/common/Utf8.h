#pragma once

#include <string_view>

namespace netclient {

// True when text is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut sequence.
bool isValidUtf8(std::string_view text);

}  // namespace netclient
