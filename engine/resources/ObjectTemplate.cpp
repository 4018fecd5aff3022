/*
 * Reads a resource file into a checked tree of objects. The text is parsed as JSON, TemplateReader
 * fills the objects from it, and TemplateBuilder then tries their field values, which needs the
 * objects already in place. A failure at any step is logged and gives nullptr, so a half-read tree
 * never reaches the caller.
 */
#include "engine/resources/ObjectTemplate.h"

#include "engine/core/Log.h"
#include "engine/json/Parse.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateReader.h"

namespace engine::resources {

std::unique_ptr<ObjectTemplate> ObjectTemplate::read(std::string_view name, Kind kind) {
    std::string what = std::string(kind == Kind::Template ? "Template '" : "Scene '") + std::string(name) + "'";
    // A name that would leave the root also finds nothing, so it ends in the same not-found error
    // as a missing file.
    auto file = Resources::find(name, ".json");
    auto text = file ? Resources::readFile(*file) : std::nullopt;
    if (!text) {
        Log::error(what + " not found: no file " + (Resources::root() / (std::string(name) + ".json")).string());
        return nullptr;
    }
    auto fail = [&](const std::string& error) {
        Log::error(what + " (" + file->string() + "): " + error);
        return nullptr;
    };
    auto document = json::parse<nlohmann::ordered_json>(*text);
    if (!document) return fail(document.error());

    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<ObjectTemplate> read(new ObjectTemplate(std::string(name), *file, kind));
    if (Result<> objects = TemplateReader::read(document.value(), kind, read->objects_); !objects)
        return fail(objects.error());
    if (Result<> values = TemplateBuilder::check(*read); !values) return fail(values.error());
    return read;
}

}  // namespace engine::resources
