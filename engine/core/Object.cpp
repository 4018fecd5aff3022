/*
 * Numbers objects from 1 and clears the shared life flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<bool>(true)) {}

Object::~Object() { *life_ = false; }

}  // namespace engine
