/*
 * Forwards each call to the owning object, so gameObject_, null at construction, must be set
 * before any of them runs.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(const std::string& tag) const { return gameObject_->compareTag(tag); }

}  // namespace engine
