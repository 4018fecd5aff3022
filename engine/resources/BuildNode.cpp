/*
 * Looks up what reference fields name among objects still being built: find() walks down the
 * children by name, and findComponent() picks a component of the node reached.
 */
#include "engine/resources/BuildNode.h"

#include "engine/resources/ComponentTypes.h"

namespace engine::resources {

// For "Door/Handle" the first pass moves to child Door and leaves "Handle", the second moves to
// Handle and leaves nothing. Among children of equal name the first is taken, with no return to
// try the others.
const BuildNode* BuildNode::find(std::string_view path) const {
    const BuildNode* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const BuildNode* next = nullptr;
        for (const BuildNode* child : current->children)
            if (child->name == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

Component* BuildNode::findComponent(std::string_view typeName, bool (*accepts)(Component&)) const {
    for (Component* component : components) {
        if (!accepts(*component)) continue;
        if (typeName.empty()) return component;
        // A component whose type is not registered cannot match a given name and is passed over.
        const ComponentType* type = ComponentTypes::of(*component);
        if (type && type->name == typeName) return component;
    }
    return nullptr;
}

}  // namespace engine::resources
