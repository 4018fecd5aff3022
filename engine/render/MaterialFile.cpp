/*
 * Turns a JSON resource into a Material. load fetches the file, parses it and passes the document
 * to read, which checks the top-level keys, then fills the material, using readTable for the three
 * named-value tables. A single ReadContext travels through these calls, gathering the key path and
 * the reason for a failure. Any failure ends in reject and a null result.
 */
#include "engine/render/MaterialFile.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/MathCodec.h"
#include "engine/json/Parse.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetCodec.h"
#include "engine/resources/AssetFile.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Reads every entry of the object under `key` (when present) as a T from `initial` and hands it to
// apply(entry name, value); false at the first value that does not read.
template <class T, class Apply>
bool readTable(const Json& document, std::string_view key, T initial, json::ReadContext& context, Apply apply) {
    // An absent table counts as success and leaves the material as it was.
    auto table = document.find(key);
    if (table == document.end()) return true;
    auto scope = context.enterKey(key);
    if (!table->is_object()) return context.fail("expected an object");
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto entry = context.enterKey(it.key());
        // Each entry starts from a fresh copy of initial, so nothing carries over from the entry
        // before. With black as the initial colour, {"r": 1} reads as 1, 0, 0 with alpha 1.
        T value = initial;
        if (!json::Codec<T>::read(it.value(), value, context)) return false;
        apply(it.key(), std::move(value));
    }
    return true;
}

bool read(const Json& document, Material& material, json::ReadContext& context) {
    if (!document.is_object()) return context.fail("expected an object");
    // Runs before anything is read, so a misspelt key such as "color" is refused rather than
    // silently ignored. A new key must be added to this list as well as read below.
    for (auto it = document.begin(); it != document.end(); ++it) {
        bool known = false;
        for (std::string_view key : {"shader", "renderQueue", "colors", "floats", "textures", "keywords"})
            known |= it.key() == key;
        if (!known) return context.fail("unknown key \"" + it.key() + "\"");
    }
    auto shader = document.find("shader");
    if (shader == document.end()) return context.fail("shader: missing");
    std::string shaderName;
    std::vector<std::string> keywords;
    {
        auto scope = context.enterKey("shader");
        if (!json::Codec<std::string>::read(*shader, shaderName, context)) return false;
    }
    if (auto list = document.find("keywords"); list != document.end()) {
        auto scope = context.enterKey("keywords");
        if (!json::Codec<std::vector<std::string>>::read(*list, keywords, context)) return false;
    }
    if (auto queue = document.find("renderQueue"); queue != document.end()) {
        auto scope = context.enterKey("renderQueue");
        int value = 0;
        if (!json::Codec<int>::read(*queue, value, context)) return false;
        material.setRenderQueue(value);
    }
    material.setShaderName(std::move(shaderName));
    for (const std::string& keyword : keywords) material.enableKeyword(keyword);
    // The && chain stops at the first table that fails, so a bad colour means floats and textures
    // are not read.
    return readTable(document, "colors", Color::black(), context,
                     [&](const std::string& name, Color value) { material.setColor(name, value); }) &&
           readTable(document, "floats", 0.0f, context,
                     [&](const std::string& name, float value) { material.setFloat(name, value); }) &&
           readTable(document, "textures", std::shared_ptr<Texture>(), context,
                     [&](const std::string& name, std::shared_ptr<Texture> value) {
                         material.setTexture(name, std::move(value));
                     });
}

}  // namespace

std::shared_ptr<Material> MaterialFile::load(std::string_view name) {
    auto file = resources::AssetFile::read("Material", name, ".json");
    if (!file) return nullptr;
    auto document = json::parse<Json>(file->bytes());
    if (!document) {
        file->reject(document.error());
        return nullptr;
    }
    // The empty shader name is only a placeholder: read succeeds only after replacing it, as
    // "shader" is required.
    auto material = std::make_shared<Material>("");
    material->setName(std::string(name));
    json::ReadContext context;
    // A failed read may leave the material partly filled, so it is dropped here and the caller
    // gets null.
    if (!read(document.value(), *material, context)) {
        file->reject(context.reason());
        return nullptr;
    }
    return material;
}

}  // namespace engine
