#pragma once
// A component type registered for templates, scenes and cloning: its type name, how to make one, its fields.

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/resources/ObjectRemap.h"

namespace engine::resources {

struct ComponentType {
    std::string name;
    std::type_index type;
    // A new component with its defaults, attached to nothing.
    std::unique_ptr<Component> (*create)();
    const json::FieldTable<Component>* fields;
    // Copies every registered field of `from` to `to` (both of this type), references remapped.
    void (*copyFields)(const Component& from, Component& to, const ObjectRemap& remap);
};

}  // namespace engine::resources
