#pragma once
// While a live object is cloned: each object, transform and component of the original tree mapped to its copy, so
// references inside the clone point into the clone.

#include <unordered_map>

#include "engine/core/Object.h"

namespace engine::resources {

class ObjectRemap {
public:
    void add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    // The copy of `original`, or `original` itself when it lies outside the cloned tree (nullptr stays nullptr).
    Object* operator()(Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine::resources
