#pragma once
// A texture a camera renders into. Its pixels live in the drawing backend; create() allocates them (a camera
// rendering into it creates it on demand), release() frees them and forgets the contents.

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // width x height pixels (negative sizes count as 0) with a depth buffer of depthBits (0, 16, 24 or 32).
    RenderTexture(int width, int height, int depthBits);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }

    // Allocates the pixels when they are not; returns true (also when they already were).
    bool create();
    // Frees the pixels; the contents are gone. Releasing a released texture does nothing.
    void release();
    bool isCreated() const { return created_; }
    // Counts the creations, so a backend can tell a re-created texture from the one it knew.
    std::uint64_t generation() const { return generation_; }

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
