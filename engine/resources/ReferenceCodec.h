#pragma once
// Reference fields of templates and scenes: null, or {"ref": path} naming an object of the same template by its path
// below the template's root ("" is the root itself; in a scene the path starts with a root object's name). A field
// of a component type takes that object's first component of the type, or with "component": type name, the first of
// that registered type.

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Codec.h"
#include "engine/resources/ReferenceResolver.h"

namespace engine::json {

template <class T>
requires std::is_base_of_v<Object, T>
struct Codec<Ref<T>> {
    template <class Json>
    static bool read(const Json& json, Ref<T>& value, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        const auto* resolver = resources::ReferenceResolver::current();
        if (!resolver) return context.fail("references are read only in templates and scenes");
        if (!json.is_object()) return context.fail(R"(expected a reference {"ref": path} or null)");
        std::string path, typeName;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "ref" && it.key() != "component")
                return context.fail("unknown key \"" + it.key() + "\" in a reference");
            if (!it.value().is_string()) return context.fail("expected a string for \"" + it.key() + "\"");
            (it.key() == "ref" ? path : typeName) = it.value().template get<std::string>();
        }
        if (json.find("ref") == json.end()) return context.fail(R"(a reference needs "ref")");
        const resources::BuildNode* node = resolver->find(path);
        if (!node) return context.fail("no object at path \"" + path + "\"");

        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
            if (!typeName.empty()) return context.fail("a reference to an object or transform names no component");
            if constexpr (std::is_same_v<T, GameObject>)
                value = node->object;
            else
                value = node->object ? &node->object->transform() : nullptr;
            return true;
        } else {
            auto isT = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
            Component* found = node->findComponent(typeName, isT);
            if (!found)
                return context.fail((path.empty() ? std::string("the root object") : "object \"" + path + "\"") +
                                    " has no " +
                                    (typeName.empty() ? std::string("component of the field's type")
                                                      : "component \"" + typeName + "\" of the field's type"));
            value = dynamic_cast<T*>(found);
            return true;
        }
    }
};

}  // namespace engine::json
