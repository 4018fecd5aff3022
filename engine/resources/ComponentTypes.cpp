/*
 * Indexes registrations by name and by C++ type. The name map owns them and the type map points
 * into it, so add() fills the name map first and keeps the two in step.
 */
#include "engine/resources/ComponentTypes.h"

#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::resources {
namespace {

// Map nodes never move, so the registrations handed out stay valid.
std::map<std::string, ComponentType, std::less<>>& byName() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

std::unordered_map<std::type_index, const ComponentType*>& byType() {
    static std::unordered_map<std::type_index, const ComponentType*> types;
    return types;
}

}  // namespace

bool ComponentTypes::add(ComponentType type) {
    auto named = byName().find(type.name);
    auto typed = byType().find(type.type);
    // Both lookups must lead to the same entry; a known name paired with a different known type
    // falls through to the refusal.
    if (named != byName().end() && typed != byType().end() && typed->second == &named->second) return true;
    if (named != byName().end() || typed != byType().end()) {
        Log::error("Component type '" + type.name + "' was not registered: " +
                   (named != byName().end() ? "another type has that name"
                                            : "the type has another name (" + typed->second->name + ")"));
        return false;
    }
    // Copied out first, because the emplace below moves from type while its key and the later type
    // entry still need these values.
    std::string name = type.name;
    std::type_index index = type.type;
    auto [it, inserted] = byName().emplace(std::move(name), std::move(type));
    byType().emplace(index, &it->second);
    return inserted;
}

const ComponentType* ComponentTypes::find(std::string_view name) {
    auto it = byName().find(name);
    return it == byName().end() ? nullptr : &it->second;
}

const ComponentType* ComponentTypes::of(const Component& component) {
    // typeid on the reference yields the object's dynamic type, so an unregistered subclass of a
    // registered type is not found.
    auto it = byType().find(std::type_index(typeid(component)));
    return it == byType().end() ? nullptr : it->second;
}

}  // namespace engine::resources
