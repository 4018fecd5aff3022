#pragma once
// The lights one camera's surfaces are lit by, packed as the surface program reads them: at most kMaxLights,
// directional lights first, then point and spot lights in the order they were enabled. Lights whose object
// was destroyed are left out.

#include <vector>

#include "engine/math/Vector4.h"

namespace engine {
class Light;
}

namespace engine::gl {

class LightList {
public:
    static constexpr int kMaxLights = 8;
    // Values of the kind slot (position.w).
    static constexpr float kDirectional = 0.0f;
    static constexpr float kPoint = 1.0f;
    static constexpr float kSpot = 2.0f;

    explicit LightList(const std::vector<Light*>& lights);

    int count() const { return static_cast<int>(positions_.size()); }
    // xyz: world position, or for directional lights the direction they shine; w: the kind.
    const std::vector<Vector4>& positions() const { return positions_; }
    // rgb: colour times intensity; w: range.
    const std::vector<Vector4>& colors() const { return colors_; }
    // xyz: the direction a spot light shines; w: cosine of half its cone.
    const std::vector<Vector4>& spots() const { return spots_; }

private:
    void add(const Light& light);

    std::vector<Vector4> positions_;
    std::vector<Vector4> colors_;
    std::vector<Vector4> spots_;
};

}  // namespace engine::gl
