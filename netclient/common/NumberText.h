#pragma once
// Number texts in the current locale: the value is formatted by a printf conversion for one double (such as "%.1f")
// and its decimal point becomes the decimal point of the global C++ locale.

#include <string>

namespace netclient {

// The formatted value; a format that does not convert exactly one double is a programming error.
std::string formatNumber(const char* format, double value);

}  // namespace netclient
