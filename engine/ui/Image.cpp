/*
 * Keeps the fill within 0 to 1: 1.3 is stored as 1.
 */
#include "engine/ui/Image.h"

#include "engine/math/MathUtil.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = math::clamp01(amount); }

}  // namespace engine
