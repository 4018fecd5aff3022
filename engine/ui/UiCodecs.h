/*
 * Supplies the specialisations through which interface types get a text form: a Codec for
 * textures, and for each enumeration a constexpr table pairing names with values. They have to be
 * visible before the first use that would instantiate the templates for these types, so code that
 * reads or writes such values includes this header first.
 */
#pragma once
// Interface values as template and record values: the enumerations by name, and a texture as its resource name
// ("Textures/Logo", or "" / null for none), which the drawing backend loads.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/EnumCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextureRef.h"

namespace engine::json {

// Only the name is read and written: a texture object made at run time has no text form.
template <>
struct Codec<TextureRef> {
    // A reference that holds only a run-time object writes an empty name, and reading that back
    // gives an empty reference.
    static void write(JsonWriter& writer, const TextureRef& value) { writer.string(value.name); }
    template <class Json>
    static bool read(const Json& json, TextureRef& value, ReadContext& context) {
        if (json.is_null()) {
            value = {};
            return true;
        }
        // A wrong type is reported before value is touched, so the caller's old texture stays as
        // it was.
        if (!json.is_string()) return context.fail("expected a texture name or null");
        // Assigns both members, so an object held from before does not outlive the new name.
        value = {json.template get<std::string>(), nullptr};
        return true;
    }
};

// The array length is written out by hand and has to grow with the list: too many entries do not
// compile, but too few leave trailing pairs with an empty name.
template <>
struct EnumNames<Image::Type> {
    static constexpr std::array<std::pair<std::string_view, Image::Type>, 4> list{{
        {"Simple", Image::Type::Simple},
        {"Sliced", Image::Type::Sliced},
        {"Tiled", Image::Type::Tiled},
        {"Filled", Image::Type::Filled},
    }};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array<std::pair<std::string_view, Image::FillMethod>, 5> list{{
        {"Horizontal", Image::FillMethod::Horizontal},
        {"Vertical", Image::FillMethod::Vertical},
        {"Radial90", Image::FillMethod::Radial90},
        {"Radial180", Image::FillMethod::Radial180},
        {"Radial360", Image::FillMethod::Radial360},
    }};
};

// BoldItalic is a value of its own and not a combination of flags; Text::baseStyle splits it into
// bold and italic.
template <>
struct EnumNames<Text::FontStyle> {
    static constexpr std::array<std::pair<std::string_view, Text::FontStyle>, 4> list{{
        {"Normal", Text::FontStyle::Normal},
        {"Bold", Text::FontStyle::Bold},
        {"Italic", Text::FontStyle::Italic},
        {"BoldItalic", Text::FontStyle::BoldItalic},
    }};
};

// Listed row by row in the order of the enumeration, which makes a missing anchor easy to spot.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> list{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
};

// Slider reflects its direction as a property, and these are the names for its four values.
template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::array<std::pair<std::string_view, Slider::Direction>, 4> list{{
        {"LeftToRight", Slider::Direction::LeftToRight},
        {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop},
        {"TopToBottom", Slider::Direction::TopToBottom},
    }};
};

template <>
struct EnumNames<InputField::LineType> {
    static constexpr std::array<std::pair<std::string_view, InputField::LineType>, 2> list{{
        {"SingleLine", InputField::LineType::SingleLine},
        {"MultiLineNewline", InputField::LineType::MultiLineNewline},
    }};
};

// The strings are separate from the C++ identifiers, so renaming an enumerator leaves the text
// form alone, while editing a string changes it.
template <>
struct EnumNames<Navigation::Mode> {
    static constexpr std::array<std::pair<std::string_view, Navigation::Mode>, 5> list{{
        {"None", Navigation::Mode::None},
        {"Horizontal", Navigation::Mode::Horizontal},
        {"Vertical", Navigation::Mode::Vertical},
        {"Automatic", Navigation::Mode::Automatic},
        {"Explicit", Navigation::Mode::Explicit},
    }};
};

}  // namespace engine::json
