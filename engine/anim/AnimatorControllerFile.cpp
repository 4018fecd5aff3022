/*
 * Builds an animator controller from a JSON file. load reads and parses the file, read walks the
 * parameter list, and readParameter checks a single entry. A fault travels back up as text that
 * names the entry, and load passes it to the file's reject. The controller is filled as entries
 * are read, but a fault makes load return null, so callers do not receive a half-filled one.
 */
#include "engine/anim/AnimatorControllerFile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/json/Parse.h"
#include "engine/resources/AssetFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Type = AnimatorControllerParameterType;

// The match is exact, case included; any other word gives nothing, which readParameter reports as
// a bad type.
std::optional<Type> typeNamed(const std::string& name) {
    if (name == "float") return Type::Float;
    if (name == "int") return Type::Int;
    if (name == "bool") return Type::Bool;
    if (name == "trigger") return Type::Trigger;
    return std::nullopt;
}

// Checks the keys, then name, type and default, and returns at the first fault. The place, such as
// parameters[2], starts each message so the entry can be found in the file.
Result<AnimatorControllerParameter> readParameter(const Json& entry, const std::string& place) {
    using Failure = Result<AnimatorControllerParameter>;
    if (!entry.is_object()) return Failure::failure(place + ": expected an object");
    // Refusing other keys means a misspelt "default" is reported instead of silently leaving the
    // parameter at 0 or false.
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (it.key() != "name" && it.key() != "type" && it.key() != "default")
            return Failure::failure(place + ": unknown key \"" + it.key() + "\"");
    auto name = entry.find("name");
    // The is_string test has to come before get_ref, which throws when the value is of another
    // type.
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return Failure::failure(place + ".name: expected a text");
    auto typeText = entry.find("type");
    std::optional<Type> type = typeText != entry.end() && typeText->is_string()
                                   ? typeNamed(typeText->get_ref<const std::string&>())
                                   : std::nullopt;
    if (!type) return Failure::failure(place + ".type: expected \"float\", \"int\", \"bool\" or \"trigger\"");
    // All three defaults start at 0 or false, and only the one belonging to the type can be
    // replaced below.
    AnimatorControllerParameter parameter{name->get<std::string>(), *type, 0.0f, 0, false};
    if (auto value = entry.find("default"); value != entry.end()) {
        const bool flag = *type == Type::Bool || *type == Type::Trigger;
        // Triggers take a boolean like bools do, so 1 is refused for them, as true is for an int.
        // A fractional number passes for an int and is cut to its whole part: 2.7 gives 2.
        if (flag ? !value->is_boolean() : !value->is_number())
            return Failure::failure(place + ".default: expected " + (flag ? "true or false" : "a number"));
        if (flag)
            parameter.defaultBool = value->get<bool>();
        else if (*type == Type::Int)
            parameter.defaultInt = value->get<int>();
        else
            parameter.defaultFloat = value->get<float>();
    }
    return Result<AnimatorControllerParameter>::success(std::move(parameter));
}

Result<> read(const Json& document, AnimatorController& controller) {
    if (!document.is_object()) return Result<>::failure("expected an object");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "parameters") return Result<>::failure("unknown key \"" + it.key() + "\"");
    auto list = document.find("parameters");
    // An object without the list is valid and gives a controller with no parameters.
    if (list == document.end()) return Result<>::success();
    if (!list->is_array()) return Result<>::failure("parameters: expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string place = "parameters[" + std::to_string(i) + "]";
        auto parameter = readParameter((*list)[i], place);
        if (!parameter) return Result<>::failure(parameter.error());
        // Tested here because addParameter would only log the repeat and carry on, while a
        // repeated name must fail the whole file.
        if (controller.indexOf(parameter->name))
            return Result<>::failure(place + ": the name \"" + parameter->name + "\" is listed twice");
        // Entries are appended in file order, so reordering the list changes the index of each
        // moved parameter.
        controller.addParameter(std::move(parameter).value());
    }
    return Result<>::success();
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerFile::load(std::string_view name) {
    auto file = resources::AssetFile::read("Animator controller", name, ".json");
    if (!file) return nullptr;
    auto document = json::parse<Json>(file->bytes());
    if (!document) {
        file->reject(document.error());
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(std::string(name));
    if (auto status = read(document.value(), *controller); !status) {
        file->reject(status.error());
        return nullptr;
    }
    return controller;
}

}  // namespace engine
