// The interface components as scenes name them: each registered under its class name, its scene fields set by name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/ComponentTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponentTypes.h"

namespace {

using engine::resources::ComponentTypes;
using Json = nlohmann::ordered_json;

TEST(UiComponentTypes, EachIsRegisteredUnderItsClassName) {
    // Registering twice must be harmless: each name still leads to a type afterwards.
    engine::registerUiComponentTypes();
    engine::registerUiComponentTypes();
    for (const char* name : {"RectTransform", "Canvas", "Text", "Image", "Toggle", "Slider", "Dropdown"}) {
        const auto* type = ComponentTypes::find(name);
        ASSERT_NE(type, nullptr) << name;
        auto component = type->create();
        // The lookup works both ways: an instance made by the type leads back to the same type
        // object, not merely to one of equal name.
        EXPECT_EQ(ComponentTypes::of(*component), type) << name;
    }
}

TEST(UiComponentTypes, SceneFieldsAreSetByName) {
    engine::registerUiComponentTypes();
    engine::Slider slider;
    const auto& sliderFields = *ComponentTypes::find("Slider")->fields;
    // Values arrive as JSON and reach the component by field name. The bounds are set first, so
    // that 60 already lies within 40 to 110 when the value is set.
    ASSERT_TRUE(sliderFields.set(slider, "minValue", Json(40)));
    ASSERT_TRUE(sliderFields.set(slider, "maxValue", Json(110)));
    ASSERT_TRUE(sliderFields.set(slider, "wholeNumbers", Json(true)));
    ASSERT_TRUE(sliderFields.set(slider, "value", Json(60)));
    EXPECT_EQ(slider.minValue(), 40.0f);
    EXPECT_EQ(slider.maxValue(), 110.0f);
    EXPECT_TRUE(slider.wholeNumbers());
    EXPECT_EQ(slider.value(), 60.0f);

    engine::Text text;
    const auto& textFields = *ComponentTypes::find("Text")->fields;
    ASSERT_TRUE(textFields.set(text, "text", Json("0.50")));
    // The colour is a JSON object with one member per channel, as the vector below has one per
    // axis.
    ASSERT_TRUE(textFields.set(text, "color", Json::parse(R"({"r":1,"g":0,"b":0,"a":1})")));
    EXPECT_EQ(text.text, "0.50");
    EXPECT_EQ(text.color, engine::Color::red()) << "a field of the graphic base";

    engine::RectTransform rect;
    const auto& rectFields = *ComponentTypes::find("RectTransform")->fields;
    ASSERT_TRUE(rectFields.set(rect, "sizeDelta", Json::parse(R"({"x":300,"y":40})")));
    EXPECT_EQ(rect.sizeDelta, engine::Vector2(300, 40));
    // The Canvas fields are applied to a RectTransform here. The mismatch has to be reported as a
    // failed set, with the wrong object refused instead of written to.
    EXPECT_FALSE(ComponentTypes::find("Canvas")->fields->set(rect, "sortingOrder", Json(1))) << "not a canvas";
}

}  // namespace
