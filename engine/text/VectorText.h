#pragma once
// The vector text of stored records: x, y and z as float texts joined by "," with no blanks.

#include <array>
#include <string>
#include <string_view>

namespace engine::text {

std::string vectorText(const std::array<float, 3>& xyz);

// Splits at ","; exactly three parts that each read as a float give the vector. Any other text logs the error
// "Invalid string format for Vector3 conversion: " followed by the text and gives the zero vector.
std::array<float, 3> parseVectorText(std::string_view text);

}  // namespace engine::text
