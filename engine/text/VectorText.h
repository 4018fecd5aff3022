#pragma once
// The vector text of stored records: x, y and z as float texts joined by "," with no blanks.

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine::text {

std::string vectorText(Vector3 vector);

// Splits at ","; exactly three parts that each read as a float give the vector. Any other text logs the error
// "Invalid string format for Vector3 conversion: " followed by the text and gives the zero vector.
Vector3 parseVectorText(std::string_view text);

}  // namespace engine::text
