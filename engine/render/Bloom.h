#pragma once
// The camera's bloom: bright parts glow. Read by the drawing backend from the camera's object while enabled.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Bloom : public Behaviour {
public:
    // How gradually pixels below the brightness threshold start to glow (0 hard, 1 soft).
    float softKnee() const { return softKnee_; }
    void setSoftKnee(float knee) { softKnee_ = knee; }
    // How far the glow spreads.
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float intensity() const { return intensity_; }
    void setIntensity(float intensity) { intensity_ = intensity; }

    ENGINE_REFLECT(Bloom, (softKnee, setSoftKnee), (radius, setRadius), (intensity, setIntensity))

private:
    float softKnee_ = 0.5f;
    float radius_ = 4.0f;
    float intensity_ = 1.0f;
};

}  // namespace engine
