#pragma once
// A line through a list of points, drawn as a camera-facing strip whose colour and width blend from the
// start values to the end values. Points are in world space unless useWorldSpace is off (then they are in
// the object's space).

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows (with points at the origin) or shrinks the point list; negative counts give 0.
    void setPositionCount(int count);
    // Point index; an index outside the list is refused with an error (and reads the zero vector).
    Vector3 getPosition(int index) const;
    void setPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void setEndColor(Color color) { endColor_ = color; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float width) { endWidth_ = width; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool world) { useWorldSpace_ = world; }

    ENGINE_REFLECT_DERIVED(LineRenderer, Renderer, (positions, setPositions), (startColor, setStartColor),
                           (endColor, setEndColor), (startWidth, setStartWidth), (endWidth, setEndWidth),
                           (useWorldSpace, setUseWorldSpace))

    // The box around the points in world space, widened by half the larger width; an empty box at the
    // object's position without points.
    Bounds bounds() const override;

private:
    bool checkIndex(int index) const;

    std::vector<Vector3> positions_;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    bool useWorldSpace_ = true;
};

}  // namespace engine
