#pragma once
// Hash codes of the math value types' components. Both zeros and every NaN hash alike, so values that compare
// equal as objects share a hash.

#include <cstdint>

namespace netclient {

std::int32_t floatHash(float value);
// The double's bit pattern with its two 32-bit halves folded by exclusive or.
std::int32_t doubleHash(double value);

}  // namespace netclient
