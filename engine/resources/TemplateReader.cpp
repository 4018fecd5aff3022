/*
 * Translates parsed JSON into TemplateObject trees and stops at the first error. The helpers
 * return false with a bare reason in error, and callers put the place in front as the failure
 * travels up, so the final message names the object by its path. readObject and readObjects call
 * each other to descend through children. Field values are only copied here, not checked against
 * the component type. On failure the output may be partly filled.
 */
#include "engine/resources/TemplateReader.h"

#include <initializer_list>
#include <string_view>

#include "engine/json/MathCodec.h"
#include "engine/resources/ComponentTypes.h"

namespace engine::resources {
namespace {

using Json = nlohmann::ordered_json;

// Valid layers are 0 to 31.
constexpr int kLayerCount = 32;

// Fails on the first key of `object` that is not one of `keys`.
bool onlyKnownKeys(const Json& object, std::initializer_list<std::string_view> keys, std::string& error) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view key : keys) known = known || it.key() == key;
        if (!known) {
            error = "unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

// Reads object[key] over `value` when present, with the codec's reason on failure.
template <class T>
bool readKey(const Json& object, std::string_view key, T& value, std::string& error) {
    auto found = object.find(key);
    // An absent key is a success and leaves the default in value. Required keys therefore need a
    // test of their own, as for "type" and "name".
    if (found == object.end()) return true;
    json::ReadContext context;
    auto scope = context.enterKey(key);
    if (json::Codec<T>::read(*found, value, context)) return true;
    error = context.reason();
    return false;
}

bool readTransform(const Json& object, TemplateObject& out, std::string& error) {
    auto transform = object.find("transform");
    if (transform == object.end()) return true;
    if (!transform->is_object()) {
        error = "transform: expected an object";
        return false;
    }
    if (!onlyKnownKeys(*transform, {"position", "rotation", "scale"}, error)) {
        // The inner reason is kept: an unknown key "pos" is reported as transform: unknown key
        // "pos".
        error = "transform: " + error;
        return false;
    }
    bool ok = readKey(*transform, "position", out.position, error) &&
              readKey(*transform, "rotation", out.rotation, error) && readKey(*transform, "scale", out.scale, error);
    if (!ok) error = "transform." + error;
    return ok;
}

bool readComponent(const Json& entry, TemplateComponent& out, std::string& error) {
    if (!entry.is_object()) {
        error = "expected an object";
        return false;
    }
    if (!onlyKnownKeys(entry, {"type", "enabled", "fields"}, error)) return false;
    std::string typeName;
    if (!readKey(entry, "type", typeName, error) || !readKey(entry, "enabled", out.enabled, error)) return false;
    // Catches both an absent "type" and an empty string, since typeName starts empty.
    if (typeName.empty()) {
        error = "type: missing";
        return false;
    }
    out.type = ComponentTypes::find(typeName);
    if (!out.type) {
        error = "unknown component type \"" + typeName + "\"";
        return false;
    }
    if (auto fields = entry.find("fields"); fields != entry.end()) {
        if (!fields->is_object()) {
            error = "fields: expected an object";
            return false;
        }
        out.fields = *fields;
    }
    return true;
}

// Declared ahead because readObjects and readObject are mutually recursive.
bool readObject(const Json& object, const std::string& label, const std::string& parentPath, TemplateObject& out,
                std::string& error);

bool readObjects(const Json& list, std::string_view key, const std::string& where, const std::string& parentPath,
                 std::vector<TemplateObject>& out, std::string& error) {
    if (!list.is_array()) {
        error = where + std::string(key) + ": expected an array";
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Names an element before its own name is known, for example "object 'Door': children[2]",
        // counting from 0.
        std::string label = where + std::string(key) + "[" + std::to_string(i) + "]";
        // The reference from emplace_back stays valid during the call, because deeper levels
        // append to the new object's own children and not to this vector.
        if (!readObject(list[i], label, parentPath, out.emplace_back(), error)) return false;
    }
    return true;
}

bool readObject(const Json& object, const std::string& label, const std::string& parentPath, TemplateObject& out,
                std::string& error) {
    if (!object.is_object()) {
        error = label + ": expected an object";
        return false;
    }
    // Starts as the position in the list and becomes the object's path once the name is read. The
    // lambda captures it by reference, so later failures report the path.
    std::string place = label;
    auto fail = [&] {
        error = place + ": " + error;
        return false;
    };
    // The name is read before the other keys, even before unknown keys are looked for, so that
    // their errors can name the object.
    if (!readKey(object, "name", out.name, error)) return fail();
    if (object.find("name") == object.end()) {
        error = "name: missing";
        return fail();
    }
    // A child "Lid" of the root "Door" gets the path "Door/Lid".
    std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    place = "object '" + path + "'";
    if (!onlyKnownKeys(object, {"name", "tag", "layer", "active", "transform", "components", "children"}, error) ||
        !readKey(object, "tag", out.tag, error) || !readKey(object, "layer", out.layer, error) ||
        !readKey(object, "active", out.active, error) || !readTransform(object, out, error))
        return fail();
    if (out.layer < 0 || out.layer >= kLayerCount) {
        error = "layer: expected 0 to " + std::to_string(kLayerCount - 1);
        return fail();
    }
    if (auto components = object.find("components"); components != object.end()) {
        if (!components->is_array()) {
            error = "components: expected an array";
            return fail();
        }
        for (std::size_t i = 0; i < components->size(); ++i)
            if (!readComponent((*components)[i], out.components.emplace_back(), error)) {
                // The index is added here and the object's path by fail, giving "object 'Door':
                // components[1]: " and then the reason.
                error = "components[" + std::to_string(i) + "]: " + error;
                return fail();
            }
    }
    if (auto children = object.find("children"); children != object.end())
        return readObjects(*children, "children", place + ": ", path, out.children, error);
    return true;
}

}  // namespace

bool TemplateReader::read(const Json& document, ObjectTemplate::Kind kind, std::vector<TemplateObject>& objects,
                          std::string& error) {
    // A template document is itself the one root object, so exactly one element is added.
    if (kind == ObjectTemplate::Kind::Template)
        return readObject(document, "the root object", "", objects.emplace_back(), error);
    if (!document.is_object()) {
        error = "expected an object";
        return false;
    }
    if (!onlyKnownKeys(document, {"objects"}, error)) return false;
    auto list = document.find("objects");
    // A scene without "objects" is valid and has no objects.
    if (list == document.end()) return true;
    return readObjects(*list, "objects", "", "", objects, error);
}

}  // namespace engine::resources
