/*
 * Packs lights into three parallel vectors, where one index describes the same light in each. Two
 * passes over the input put directional lights ahead of the others.
 */
#include "engine/gl/LightList.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Light.h"

namespace engine::gl {

LightList::LightList(const std::vector<Light*>& lights) {
    // The cap spans both passes: with 2 directional and 9 other live lights, 6 of the others fit
    // and the last 3 are dropped.
    for (bool directional : {true, false})
        for (const Light* light : lights)
            if (light->isAlive() && (light->type() == LightType::Directional) == directional && count() < kMaxLights)
                add(*light);
}

void LightList::add(const Light& light) {
    const Transform& at = light.transform();
    Vector3 forward = at.forward();
    float kind = light.type() == LightType::Directional ? kDirectional
                 : light.type() == LightType::Spot      ? kSpot
                                                        : kPoint;
    Vector3 where = kind == kDirectional ? forward : at.position();
    positions_.emplace_back(where.x, where.y, where.z, kind);
    Color c = light.color() * light.intensity();
    colors_.emplace_back(c.r, c.g, c.b, light.range());
    // The angle is the full cone in degrees: 60 gives a half cone of 30 and stores about 0.866.
    float halfCone = light.spotAngle() * 0.5f * math::kDeg2Rad;
    spots_.emplace_back(forward.x, forward.y, forward.z, std::cos(halfCone));
}

}  // namespace engine::gl
