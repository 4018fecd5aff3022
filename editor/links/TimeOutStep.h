#pragma once
// A source's time-out after pressing one of the link panel's step buttons.

#include <string>

namespace editor {

// The step "∞" sets "∞"; from "∞" a negative step gives "0" and any other the step text itself; otherwise the float
// text of the sum, or "0" when the sum is 0 or below. A current value or step that is no number counts as 0.
std::string stepTimeOut(const std::string& current, const std::string& step);

}  // namespace editor
