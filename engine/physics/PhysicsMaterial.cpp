/*
 * Combines the friction and bounciness of two touching materials into one value per contact.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine {
namespace {

float combine(float a, float b, MaterialCombine modeA, MaterialCombine modeB) {
    // The order of the enumerators is the ranking. Average against Multiply gives Multiply, so 0.6
    // and 0.5 combine to 0.3, not 0.55.
    switch (std::max(modeA, modeB)) {
    case MaterialCombine::Average: return (a + b) * 0.5f;
    case MaterialCombine::Minimum: return std::min(a, b);
    case MaterialCombine::Multiply: return a * b;
    case MaterialCombine::Maximum: return std::max(a, b);
    }
    // Reached only by a value outside the enumeration.
    return (a + b) * 0.5f;
}

}  // namespace

float PhysicsMaterial::combinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return combine(a.friction, b.friction, a.frictionCombine, b.frictionCombine);
}

float PhysicsMaterial::combinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return combine(a.bounciness, b.bounciness, a.bounceCombine, b.bounceCombine);
}

}  // namespace engine
