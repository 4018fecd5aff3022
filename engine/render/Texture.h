#pragma once
// Base of 2-D textures and render textures: a size and how it is sampled.

#include "engine/render/RenderAsset.h"

namespace engine {

// How coordinates outside [0, 1] (or outside the pixel grid) are read.
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture : public RenderAsset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode mode) {
        wrapMode_ = mode;
        touch();
    }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) {
        filterMode_ = mode;
        touch();
    }

private:
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine
