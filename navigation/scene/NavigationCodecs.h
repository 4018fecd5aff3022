/*
 * Reads and writes navigation values as scene JSON. One table of keys and member pointers drives
 * both directions of the layer codec, so a field listed there is written and read under the same
 * key by the codec of its own type. Name is handled apart because it is optional. Reading fills
 * the layer as it goes, so a failure can leave earlier fields already replaced.
 */
#pragma once
// Scene values of the navigation types: a layer of the map's table as an object of its fields ("Name" absent or
// null for none), and the pre-check mode as its number.

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/json/Codec.h"
#include "navigation/map/OrvaneMapLayer.h"
#include "navigation/map/PreLinerType.h"

namespace engine::json {

template <>
struct Codec<navigation::OrvaneMapLayer> {
    using Layer = navigation::OrvaneMapLayer;

    // Every field but Name, in declaration order.
    static constexpr auto fields() {
        // The strings are the stored keys: after renaming one, data saved under the old key counts
        // as lacking the field. A new layer field needs an entry here to be saved and loaded.
        return std::make_tuple(std::pair{"Id", &Layer::Id}, std::pair{"IsWalkable", &Layer::IsWalkable},
                               std::pair{"HeightWalkable", &Layer::HeightWalkable},
                               std::pair{"Transparent", &Layer::Transparent}, std::pair{"R", &Layer::R},
                               std::pair{"G", &Layer::G}, std::pair{"B", &Layer::B},
                               std::pair{"ExcludeGraph", &Layer::ExcludeGraph}, std::pair{"Cut", &Layer::Cut},
                               std::pair{"Cost", &Layer::Cost}, std::pair{"ProjectionLower", &Layer::ProjectionLower},
                               std::pair{"IgnoreProjection", &Layer::IgnoreProjection});
    }

    static void write(JsonWriter& writer, const Layer& layer) {
        writer.beginObject();
        if (layer.Name) {
            writer.key("Name");
            writer.string(*layer.Name);
        }
        std::apply([&](const auto&... field) { (writeField(writer, layer, field), ...); }, fields());
        writer.endObject();
    }

    // Read over the layer in place: an absent key keeps its value.
    template <class Json>
    static bool read(const Json& json, Layer& layer, ReadContext& context) {
        if (!json.is_object()) return context.fail("expected an object");
        // An explicit null clears Name, while an absent key keeps it. As write omits an unset
        // Name, reading its output over a named layer keeps the old name.
        if (auto name = json.find("Name"); name != json.end()) {
            auto scope = context.enterKey("Name");
            if (name->is_null()) {
                layer.Name.reset();
            } else {
                // Read into a local first, so a failed read leaves the old Name in place.
                std::string text;
                if (!Codec<std::string>::read(*name, text, context)) return false;
                layer.Name = std::move(text);
            }
        }
        bool ok = true;
        // The && short-circuits: after the first field that fails, the later ones are not read.
        std::apply([&](const auto&... field) { ((ok = ok && readField(json, layer, field, context)), ...); }, fields());
        return ok;
    }

private:
    template <class Field>
    static void writeField(JsonWriter& writer, const Layer& layer, const Field& field) {
        using Value = std::remove_cvref_t<decltype(layer.*field.second)>;
        writer.key(field.first);
        Codec<Value>::write(writer, layer.*field.second);
    }

    template <class Json, class Field>
    static bool readField(const Json& json, Layer& layer, const Field& field, ReadContext& context) {
        using Value = std::remove_cvref_t<decltype(layer.*field.second)>;
        auto found = json.find(field.first);
        if (found == json.end()) return true;
        auto scope = context.enterKey(field.first);
        return Codec<Value>::read(*found, layer.*field.second, context);
    }
};

template <>
struct Codec<navigation::PreLinerType> {
    static void write(JsonWriter& writer, navigation::PreLinerType mode) { writer.integer(static_cast<int>(mode)); }
    template <class Json>
    static bool read(const Json& json, navigation::PreLinerType& mode, ReadContext& context) {
        int number = 0;
        if (!Codec<int>::read(json, number, context)) return false;
        // Checked before the cast, so 3 or -1 fails and leaves mode untouched.
        if (number < 0 || number > 2) return context.fail("expected 0 (Off), 1 (OneLayer) or 2 (UseMask)");
        mode = static_cast<navigation::PreLinerType>(number);
        return true;
    }
};

}  // namespace engine::json
