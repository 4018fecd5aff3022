#pragma once
// Text metrics of the font atlas, so that interface layout and link hits match the glyphs drawn.

#include <memory>

#include "engine/gl/FontAtlas.h"
#include "engine/ui/TextMetrics.h"

namespace engine::gl {

class AtlasTextMetrics : public TextMetrics {
public:
    explicit AtlasTextMetrics(std::shared_ptr<const FontAtlas> atlas) : atlas_(std::move(atlas)) {}

    float advance(char32_t codePoint, float size, bool bold, bool italic) const override {
        return atlas_->glyph(codePoint, bold, italic).advance * size / FontAtlas::kBakeSize;
    }
    float lineHeight(float size) const override {
        return (atlas_->ascent() - atlas_->descent() + atlas_->lineGap()) * size / FontAtlas::kBakeSize;
    }

private:
    std::shared_ptr<const FontAtlas> atlas_;
};

}  // namespace engine::gl
