/*
 * Adds a step to a time-out given as text; "∞" is dealt with before any sum, because it would
 * otherwise be parsed as a number.
 */
#include "editor/links/TimeOutStep.h"

#include "engine/text/NumberText.h"

namespace editor {

namespace {

constexpr const char* kNever = "∞";

float numberOr0(const std::string& text) { return engine::text::parseFloat(text).value_or(0.0f); }

}  // namespace

std::string stepTimeOut(const std::string& current, const std::string& step) {
    if (step == kNever) return kNever;
    const float by = numberOr0(step);
    if (current == kNever) return by < 0.0f ? "0" : step;
    // "5" with step "-10" sums to -5 and gives "0".
    const float sum = by + numberOr0(current);
    return sum <= 0.0f ? "0" : engine::text::floatText(sum);
}

}  // namespace editor
