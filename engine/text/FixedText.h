#pragma once
// Fixed-point number texts of labels ("0.00"): the float is first taken to 7 significant digits, the way every
// float text of the game is, and that decimal is then rounded to the given places with halves away from zero, so
// 0.125 gives "0.13" and 1.005 (stored as 1.00499999...) gives "1.01".

#include <string>

namespace engine::text {

// The value with exactly `decimals` places (0 gives a whole number without a point); "NaN", "Infinity" and
// "-Infinity" for the non-finite values. A value that rounds to zero has no sign.
std::string fixedText(float value, int decimals);

}  // namespace engine::text
