#pragma once
// One object of a template or scene file as read: its own values, its components with their field values, its
// children. The transform is local to the parent; rotation is Euler degrees.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "engine/resources/ComponentType.h"

namespace engine::resources {

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // Field name to value, in the file's order.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // The values of `fields`, in the same order, decoded once when the file is checked so that building does not
    // read them again; an empty one (a value holding references, which point into each build's own objects) is read
    // from `fields` on every build.
    mutable std::vector<json::FieldTable<Component>::Apply> decoded;
};

struct TemplateObject {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position = Vector3::zero();
    Vector3 rotation = Vector3::zero();
    Vector3 scale = Vector3::one();
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
};

}  // namespace engine::resources
