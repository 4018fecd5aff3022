#pragma once
// One object of a template or scene while it is being built, as reference fields see it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::resources {

struct BuildNode {
    std::string_view name;
    // Absent while a template is only being checked; the components then stand alone.
    GameObject* object = nullptr;
    std::vector<Component*> components;
    std::vector<const BuildNode*> children;

    // The child at a path of names joined by '/' ("" is this node); nullptr when there is none.
    const BuildNode* find(std::string_view path) const;
    // The first component that `accepts` takes and, unless typeName is empty, whose registered type name it is.
    Component* findComponent(std::string_view typeName, bool (*accepts)(Component&)) const;
};

}  // namespace engine::resources
