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
        auto name = json.is_object() && json.size() == 1 ? json.find("asset") : json.end();
        if (name == json.end() || !name->is_string())
            return context.fail(R"(expected an asset {"asset": name} or null)");
        const auto& text = name->template get_ref<const std::string&>();
        if (!resources::Assets::hasLoader<T>()) return context.fail("no loader is registered for this asset type");
        std::shared_ptr<T> asset = resources::Assets::load<T>(text);
        if (!asset) return context.fail("asset \"" + text + "\" not found");
        value = std::move(asset);
        return true;
    }
};

}  // namespace engine::json
