#pragma once
// A capsule that moves only when told to (move), colliding and sliding: it climbs steps up to stepOffset
// while grounded, walks up slopes up to slopeLimit, treats steeper ones as walls and slides down them, and
// keeps skinWidth away from what it touches. It is itself a collider (kinematic, no rigid body needed): other
// bodies bump into it and triggers see it. The capsule turns with its object; slopes and steps are measured
// against world up.

#include "engine/physics/Collider.h"

namespace engine {

// The sides of the capsule that touched something during a move.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class CharacterController : public Collider {
public:
    // (0, 0, 0), 0.5 and 2 at first.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // Degrees, 45 at first, limited to [0, 180].
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    // 0.3 at first; negatives count as 0.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float offset);
    // 0.08 at first; raised to at least 0.0001.
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float width);

    ENGINE_REFLECT_DERIVED(CharacterController, Collider, (center, setCenter), (radius, setRadius), (height, setHeight),
                           (slopeLimit, setSlopeLimit), (stepOffset, setStepOffset), (skinWidth, setSkinWidth))

    // Moves by `motion` (world units) with collide-and-slide and returns where it touched. A controller
    // outside a world (disabled, inactive) does not move and returns None.
    CollisionFlags move(Vector3 motion);
    // Touched ground during the last move.
    bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The distance actually moved by the last move over the frame's delta time.
    Vector3 velocity() const { return velocity_; }

private:
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    Vector3 shapeCenter() const override { return center_; }
    bool selfMoving() const override { return true; }

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
