#pragma once
// The registry of component types by name. A component type registers once, with its fields registered inside it
// (ENGINE_REFLECT); templates and scenes then name it and give field values, and clones copy those fields.
// Each module registers its types from one function the app calls at start (a static registration object in a
// module's own file would be dropped by the linker when nothing else refers to that file):
//
//     ComponentTypes::add<LeverButton>("LeverButton");

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/AssetCodec.h"
#include "engine/resources/ComponentType.h"
#include "engine/resources/FieldCopy.h"
#include "engine/resources/ReferenceCodec.h"

namespace engine::resources {

class ComponentTypes {
public:
    // Registers T under `name`. Registering the same type under the same name again changes nothing; a name or a type
    // already registered otherwise is refused with an error (returns false).
    template <class T>
    requires std::derived_from<T, Component> && reflect::Reflected<T> && std::default_initializable<T> &&
        (!std::same_as<T, Transform>)static bool add(std::string name);

    // nullptr when no type has that name.
    static const ComponentType* find(std::string_view name);
    // The registration of a component's own (most derived) type, or nullptr.
    static const ComponentType* of(const Component& component);

private:
    static bool add(ComponentType type);
};

template <class T>
requires std::derived_from<T, Component> && reflect::Reflected<T> && std::default_initializable<T> &&
    (!std::same_as<T, Transform>)bool ComponentTypes::add(std::string name) {
    return add(ComponentType{
        std::move(name),
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        &json::FieldTable<Component>::of<T>(),
        [](const Component& from, Component& to, const ObjectRemap& remap) {
            copyField(static_cast<const T&>(from), static_cast<T&>(to), remap);
        },
    });
}

}  // namespace engine::resources
