#pragma once
// Object templates by resource name ("Buildresources/_wallBlack") and their instantiation.

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ObjectTemplate.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::resources {

class Templates {
public:
    // The template of this name, read and checked on first use and kept. nullptr, after an error naming the file
    // (and the object, component and field at fault), when it is missing or bad; a bad one is read again next time.
    static const ObjectTemplate* load(std::string_view name);

    // A new copy of the template with its root at this world pose, under `parent` when given (else a root of the
    // active scene), named after the template's root with "(Clone)" added. Every new behaviour of an active object
    // has woken and been enabled when it returns. nullptr, with an error, when the template does not load or the
    // parent was destroyed; nothing is then made.
    static GameObject* instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // The same with the root at the template's own pose, local to `parent`.
    static GameObject* instantiate(std::string_view name, Transform* parent = nullptr);
    static GameObject* instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
};

}  // namespace engine::resources
