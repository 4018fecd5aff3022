/*
 * Hands a chosen prop to the placement tool if one is found, and maps prop kinds to their names
 * and from their stored numbers.
 */
#include "level/props/PropsID.h"

#include "level/props/PropPicker.h"

namespace level {

void PropsID::GetPreview() const {
    if (PropPicker* picker = PropPicker::found()) picker->LoadPreview(*this);
}

std::string_view optionName(PropsID::OPTIONS option) {
    switch (option) {
    case PropsID::OPTIONS::Wall: return "Wall";
    case PropsID::OPTIONS::WallAktiv: return "WallAktiv";
    case PropsID::OPTIONS::Button: return "Button";
    case PropsID::OPTIONS::Logic: return "Logic";
    case PropsID::OPTIONS::MehAktiv: return "MehAktiv";
    case PropsID::OPTIONS::DefoltMex: return "DefoltMex";
    }
    // Reached only by a value that matches no member, such as a cast 3; the result is an empty
    // view.
    return {};
}

// A new kind needs a case here as well, otherwise the codec refuses every record that stores it.
std::optional<PropsID::OPTIONS> optionFromValue(std::int32_t value) {
    switch (value) {
    case 0: return PropsID::OPTIONS::Wall;
    case 1: return PropsID::OPTIONS::WallAktiv;
    case 2: return PropsID::OPTIONS::Button;
    case 6: return PropsID::OPTIONS::Logic;
    case 4: return PropsID::OPTIONS::MehAktiv;
    case 5: return PropsID::OPTIONS::DefoltMex;
    default: return std::nullopt;
    }
}

}  // namespace level
