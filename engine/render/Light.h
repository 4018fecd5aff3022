#pragma once
// A light source. Enabled lights of active objects are listed with the render system for the backends;
// a directional light shines along its object's forward direction, a spot light along it within spotAngle.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    LightType type() const { return type_; }
    void setType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }
    // Reach of point and spot lights in world units.
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    // Full cone angle of a spot light in degrees.
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float degrees) { spotAngle_ = degrees; }

    ENGINE_REFLECT(Light, (type, setType), (color, setColor), (intensity, setIntensity), (range, setRange),
                   (spotAngle, setSpotAngle))

protected:
    void onEnable() override;
    void onDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
};

}  // namespace engine
