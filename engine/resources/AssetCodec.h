#pragma once
// Asset fields of templates and scenes: null, or {"asset": resource name}, loaded through the loader registered for
// the field's asset type (Assets), so every field naming one asset shares it.

#include <memory>
#include <string>

#include "engine/json/Codec.h"
#include "engine/resources/Assets.h"

namespace engine::json {

template <class T>
struct Codec<std::shared_ptr<T>> {
    template <class Json>
    static bool read(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        // Read from a template's tree or from a data asset's simdjson document alike.
        using Member = decltype(findMember(json, "asset"));
        const Member name = json.is_object() && json.size() == 1 ? findMember(json, "asset") : Member{};
        if (!name || !name->is_string()) return context.fail(R"(expected an asset {"asset": name} or null)");
        const std::string text(textOf(*name));
        if (!resources::Assets::hasLoader<T>()) return context.fail("no loader is registered for this asset type");
        std::shared_ptr<T> asset = resources::Assets::load<T>(text);
        if (!asset) return context.fail("asset \"" + text + "\" not found");
        value = std::move(asset);
        return true;
    }
};

}  // namespace engine::json
