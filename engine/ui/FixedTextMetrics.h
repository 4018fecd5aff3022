#pragma once
// Deterministic headless metrics: every code point advances advanceFactor times the font size, every line is
// lineFactor times the size tall. Text measures the same on every machine, with or without a font.

#include "engine/ui/TextMetrics.h"

namespace engine {

class FixedTextMetrics : public TextMetrics {
public:
    explicit FixedTextMetrics(float advanceFactor = 0.5f, float lineFactor = 1.0f)
        : advanceFactor_(advanceFactor), lineFactor_(lineFactor) {}

    float advance(char32_t, float size, bool, bool) const override { return size * advanceFactor_; }
    float lineHeight(float size) const override { return size * lineFactor_; }

private:
    float advanceFactor_;
    float lineFactor_;
};

}  // namespace engine
