#pragma once
// Makes the objects and components of a template or scene and applies their field values, references resolved
// inside the same file.

#include <vector>

#include "engine/core/Result.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::resources {

class TemplateBuilder {
public:
    // Applies every field value to components that stand alone (no object is made), so that a file that passes
    // builds without a failure. Fails with the first value that does not apply, naming its object, component and
    // field.
    static Result<> check(const ObjectTemplate& source);

    // Builds the objects into `scene` (the roots under `parent` when given), with their components and field values,
    // inside an activation batch: new behaviours wake when the caller's outermost batch closes. Returns the roots.
    static std::vector<GameObject*> build(const ObjectTemplate& source, Scene& scene, Transform* parent);
};

}  // namespace engine::resources
