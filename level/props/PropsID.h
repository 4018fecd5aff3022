#pragma once
// One prop of the prop table: a kind of object a player can put into a map. Its name names the prop's object
// templates and every placed object of it; its id is the first field of every record of it; its kind decides what a
// record carries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Codec.h"
#include "engine/reflect/Reflect.h"

namespace level {

struct PropsID {
    // The values are what prop files store; there is no 3.
    enum class OPTIONS : std::int32_t {
        Wall = 0,       // passive face of a sector cell
        WallAktiv = 1,  // face that is a mechanism and a link target
        Button = 2,     // free signal source with links and a time-out
        Logic = 6,      // free logic gate: a link target through its sockets, and a link source
        MehAktiv = 4,   // free mechanism, a link target
        DefoltMex = 5,  // free passive object (blocks, markers)
    };

    std::string Name;
    std::int32_t ID = 0;
    OPTIONS opt = OPTIONS::Wall;
    bool pol = false;                 // may be placed on floor faces
    bool potolok = false;             // on ceiling faces
    bool stena = false;               // on wall faces
    bool vezde = false;               // on any face
    bool sector_position = false;     // snaps to the aimed face cell instead of the aimed point
    bool vorls_vs_sector = false;     // takes the place of the aimed face (face props)
    bool aktiv = false;               // a face prop that is a link target
    bool rotation = false;            // the placement ghost can be turned
    bool FlyAndWallBuilding = false;  // may also be placed in the air
    bool FlyBuilding = false;         // is placed in the air only
    bool removePreviev = false;       // the ghost goes after each placement

    // Chooses this prop for placement in the editor; nothing while no placement tool lives.
    void GetPreview() const;

    ENGINE_REFLECT(PropsID, Name, ID, opt, pol, potolok, stena, vezde, sector_position, vorls_vs_sector, aktiv,
                   rotation, FlyAndWallBuilding, FlyBuilding, removePreviev)
};

// The member's own name: "Wall", "WallAktiv", "Button", "Logic", "MehAktiv" or "DefoltMex".
std::string_view optionName(PropsID::OPTIONS option);

// The kind stored as this value; absent for a value no member has (3 among them).
std::optional<PropsID::OPTIONS> optionFromValue(std::int32_t value);

}  // namespace level

namespace engine::json {

// A kind is stored as its value; a value no member has is refused.
template <>
struct Codec<level::PropsID::OPTIONS> {
    static void write(JsonWriter& writer, level::PropsID::OPTIONS value) {
        writer.integer(static_cast<std::int32_t>(value));
    }
    template <class Json>
    static bool read(const Json& json, level::PropsID::OPTIONS& value, ReadContext& context) {
        std::int32_t stored = 0;
        if (!Codec<std::int32_t>::read(json, stored, context)) return false;
        auto option = level::optionFromValue(stored);
        if (!option) return context.fail("no prop kind has the value " + std::to_string(stored));
        value = *option;
        return true;
    }
};

}  // namespace engine::json
