#pragma once
// Labels of one number in a composite pattern ("{0:0.0}", "Speed {0:0.00} s"): each "{0}" or "{0:F}" in the pattern
// is replaced by the value, the rest is kept. F is a picture of zeros: the zeros after its point are the places
// shown, those before it the fewest whole digits. A picture of any other form, and a plain "{0}", show the float
// text of the value.

#include <string>
#include <string_view>

namespace engine::text {

// The pattern with its placeholders replaced by the value (rounded as fixedText rounds); an unclosed "{" is kept.
std::string formatNumber(std::string_view pattern, float value);

}  // namespace engine::text
