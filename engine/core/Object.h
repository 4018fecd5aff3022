#pragma once
// Base of everything that lives in a scene. An object reads as dead from the moment it is destroyed, while
// its memory stays valid until the end of the frame; weak references (Ref) see the death at once.

#include <memory>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process, increasing in creation order.
    int instanceId() const { return instanceId_; }
    // False from the destroy call on.
    bool isAlive() const { return *life_; }
    // Shared flag that outlives the object; weak references hold it.
    const std::shared_ptr<bool>& lifeToken() const { return life_; }

protected:
    void markDead() { *life_ = false; }

private:
    int instanceId_;
    std::shared_ptr<bool> life_;
};

}  // namespace engine
