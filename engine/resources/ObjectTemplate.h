#pragma once
// A template or scene file, read and checked. The file format (JSON):
//
//   template: one object            scene: {"objects": [object, ...]}
//   object:   {"name": "Door",                      required
//              "tag": "SaveObject", "layer": 0, "active": true,
//              "transform": {"position": {"x":0,"y":0,"z":0}, "rotation": {Euler degrees}, "scale": {...}},
//              "components": [{"type": "DoorController", "enabled": true, "fields": {"Speed": 2}}],
//              "children": [object, ...]}
//
// Field values are read through the component type's field registration; reference fields name objects of the same
// file by path (ReferenceCodec.h), asset fields name assets (AssetCodec.h). Unknown keys are errors.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateObject.h"

namespace engine::resources {

class ObjectTemplate {
public:
    enum class Kind { Template, Scene };

    // Reads "<name>.json" under the resource root and checks every field value. nullptr, after an error naming the
    // file (and the object, component and field at fault), when the file is missing or anything in it is wrong.
    static std::unique_ptr<ObjectTemplate> read(std::string_view name, Kind kind);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    Kind kind() const { return kind_; }
    // The template's root (exactly one) or the scene's root objects, in order.
    const std::vector<TemplateObject>& objects() const { return objects_; }

private:
    ObjectTemplate(std::string name, std::filesystem::path file, Kind kind)
        : name_(std::move(name)), file_(std::move(file)), kind_(kind) {}

    std::string name_;
    std::filesystem::path file_;
    Kind kind_;
    std::vector<TemplateObject> objects_;
};

}  // namespace engine::resources
