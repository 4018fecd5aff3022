#pragma once
// Turns the JSON of a template or scene file into its objects, checking shapes, keys and component type names (field
// values are checked by TemplateBuilder::check).

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/TemplateObject.h"

namespace engine::resources {

class TemplateReader {
public:
    // Fills `objects` from the document. Fails naming the place ("object 'Door/Leaf': layer: expected 0 to 31").
    static Result<> read(const nlohmann::ordered_json& document, ObjectTemplate::Kind kind,
                         std::vector<TemplateObject>& objects);
};

}  // namespace engine::resources
