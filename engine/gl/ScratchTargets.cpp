/*
 * Creates a slot's render target on first use and replaces it only when the clamped size differs.
 */
#include "engine/gl/ScratchTargets.h"

#include <algorithm>

namespace engine::gl {

GlRenderTarget& ScratchTargets::get(std::size_t slot, int width, int height) {
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    std::unique_ptr<GlRenderTarget>& target = slots_[slot];
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Replacing destroys the old target, so references from earlier calls for this slot end here.
    if (!target || target->width() != width || target->height() != height)
        target = std::make_unique<GlRenderTarget>(width, height, 24);
    return *target;
}

}  // namespace engine::gl
