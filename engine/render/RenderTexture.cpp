/*
 * Tracks whether the pixels exist and raises the revision only when that changes.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depth_(depthBits) {}

bool RenderTexture::create() {
    if (created_) return true;
    created_ = true;
    // Not lowered by release: create, release, create ends at 2.
    ++generation_;
    touch();
    return true;
}

void RenderTexture::release() {
    if (!created_) return;
    created_ = false;
    touch();
}

}  // namespace engine
