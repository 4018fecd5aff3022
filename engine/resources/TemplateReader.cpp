/*
 * Walks the parsed JSON from the top object down and fills the matching structures, stopping at
 * the first failure. Inner functions report the key and reason, and their callers put the place in
 * front, so the text grows on its way out. Absent optional keys leave the structures' defaults
 * standing. After a failure the output may be partly filled, so the caller has to drop it.
 */
#include "engine/resources/TemplateReader.h"

#include <initializer_list>
#include <string_view>

#include "engine/json/MathCodec.h"
#include "engine/resources/ComponentTypes.h"

namespace engine::resources {
namespace {

using Json = nlohmann::ordered_json;

// Layers run from 0 to one below this; the range check and its error text both use it.
constexpr int kLayerCount = 32;

// Fails on the first key of `object` that is not one of `keys`.
Result<> onlyKnownKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    // `object` must already be known to be a JSON object, as key() does not work on the iterators
    // of other values.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view key : keys) known = known || it.key() == key;
        if (!known) return Result<>::failure("unknown key \"" + it.key() + "\"");
    }
    return Result<>::success();
}

// Reads object[key] over `value` when present, with the codec's reason on failure.
template <class T>
Result<> readKey(const Json& object, std::string_view key, T& value) {
    auto found = object.find(key);
    // A missing key counts as success and leaves `value` as it was, so required keys need a check
    // of their own.
    if (found == object.end()) return Result<>::success();
    json::ReadContext context;
    // Keeps the key entered while the codec runs, so that the reason can name it.
    auto scope = context.enterKey(key);
    if (json::Codec<T>::read(*found, value, context)) return Result<>::success();
    return Result<>::failure(context.reason());
}

// The first failure of the steps, each run only while the ones before it succeeded.
template <class... Steps>
Result<> inTurn(Steps&&... steps) {
    // The fold over && stops at the first failure: if the second of three steps fails, the third
    // is not run and `result` keeps the second's error.
    Result<> result = Result<>::success();
    (void)((result = steps()).ok() && ...);
    return result;
}

// The failure with `prefix` before its text; a success as it is.
Result<> within(const std::string& prefix, Result<> result) {
    return result ? std::move(result) : Result<>::failure(prefix + result.error());
}

// Each part left out keeps its default, so a transform with just a position still has zero
// rotation and unit scale.
Result<> readTransform(const Json& object, TemplateObject& out) {
    auto transform = object.find("transform");
    if (transform == object.end()) return Result<>::success();
    if (!transform->is_object()) return Result<>::failure("transform: expected an object");
    if (Result<> known = onlyKnownKeys(*transform, {"position", "rotation", "scale"}); !known)
        return within("transform: ", std::move(known));
    // The prefix ends in a dot because these failures start with the key, giving
    // "transform.position"; an unknown key belongs to the transform as a whole and gets a colon
    // above.
    return within("transform.", inTurn([&] { return readKey(*transform, "position", out.position); },
                                       [&] { return readKey(*transform, "rotation", out.rotation); },
                                       [&] { return readKey(*transform, "scale", out.scale); }));
}

Result<> readComponent(const Json& entry, TemplateComponent& out) {
    if (!entry.is_object()) return Result<>::failure("expected an object");
    std::string typeName;
    Result<> keys = inTurn(
        [&] {
            return onlyKnownKeys(entry, {"type", "enabled", "fields"});
        },
        [&] { return readKey(entry, "type", typeName); }, [&] { return readKey(entry, "enabled", out.enabled); });
    if (!keys) return keys;
    // Catches both an absent type and an empty string, since either leaves typeName empty.
    if (typeName.empty()) return Result<>::failure("type: missing");
    out.type = ComponentTypes::find(typeName);
    if (!out.type) return Result<>::failure("unknown component type \"" + typeName + "\"");
    if (auto fields = entry.find("fields"); fields != entry.end()) {
        if (!fields->is_object()) return Result<>::failure("fields: expected an object");
        // Copied undecoded; the values are first read against the type's field table when
        // TemplateBuilder checks the file.
        out.fields = *fields;
    }
    return Result<>::success();
}

// Declared ahead because readObjects and readObject call each other.
Result<> readObject(const Json& object, const std::string& label, const std::string& parentPath, TemplateObject& out);

// Labels an element by its position until its name is known: the third child of Door is "object
// 'Door': children[2]".
Result<> readObjects(const Json& list, std::string_view key, const std::string& where, const std::string& parentPath,
                     std::vector<TemplateObject>& out) {
    if (!list.is_array()) return Result<>::failure(where + std::string(key) + ": expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string label = where + std::string(key) + "[" + std::to_string(i) + "]";
        // The new element is filled in place. The recursion below it grows that element's own
        // children, never `out`, so the reference stays good.
        if (Result<> read = readObject(list[i], label, parentPath, out.emplace_back()); !read) return read;
    }
    return Result<>::success();
}

Result<> readObject(const Json& object, const std::string& label, const std::string& parentPath, TemplateObject& out) {
    if (!object.is_object()) return Result<>::failure(label + ": expected an object");
    // Read before the other keys, so that their errors can give the object's path instead of its
    // label.
    if (Result<> name = readKey(object, "name", out.name); !name) return within(label + ": ", std::move(name));
    if (object.find("name") == object.end()) return Result<>::failure(label + ": name: missing");
    // Leaf below Door becomes "Door/Leaf"; a root's path is its name alone.
    std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    std::string place = "object '" + path + "'";
    Result<> fields = inTurn(
        [&] {
            return onlyKnownKeys(object, {"name", "tag", "layer", "active", "transform", "components", "children"});
        },
        [&] { return readKey(object, "tag", out.tag); }, [&] { return readKey(object, "layer", out.layer); },
        [&] { return readKey(object, "active", out.active); }, [&] { return readTransform(object, out); });
    if (!fields) return within(place + ": ", std::move(fields));
    // The codec accepts any integer it can read, so the range is checked here: 31 passes, 32 and
    // -1 fail.
    if (out.layer < 0 || out.layer >= kLayerCount)
        return Result<>::failure(place + ": layer: expected 0 to " + std::to_string(kLayerCount - 1));
    if (auto components = object.find("components"); components != object.end()) {
        if (!components->is_array()) return Result<>::failure(place + ": components: expected an array");
        for (std::size_t i = 0; i < components->size(); ++i)
            if (Result<> read = readComponent((*components)[i], out.components.emplace_back()); !read)
                return within(place + ": components[" + std::to_string(i) + "]: ", std::move(read));
    }
    // A child's failure is returned without a prefix, since it already carries its full place.
    if (auto children = object.find("children"); children != object.end())
        return readObjects(*children, "children", place + ": ", path, out.children);
    return Result<>::success();
}

}  // namespace

// Adds to `objects` without clearing it, so the caller passes an empty list; a template then
// yields exactly one root.
Result<> TemplateReader::read(const Json& document, ObjectTemplate::Kind kind, std::vector<TemplateObject>& objects) {
    if (kind == ObjectTemplate::Kind::Template)
        return readObject(document, "the root object", "", objects.emplace_back());
    if (!document.is_object()) return Result<>::failure("expected an object");
    if (Result<> known = onlyKnownKeys(document, {"objects"}); !known) return known;
    auto list = document.find("objects");
    // A scene without the key is valid and has no objects.
    if (list == document.end()) return Result<>::success();
    return readObjects(*list, "objects", "", "", objects);
}

}  // namespace engine::resources
