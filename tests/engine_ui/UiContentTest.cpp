// Interface components as templates carry them: labels with their text, widgets with their settings and the
// references between them, and the errors a bad value gives.

#include <gtest/gtest.h>

#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::LogKind;
using engine::resources::Templates;
using Json = nlohmann::ordered_json;

// Loads templates from the content folder and checks the components they produce. Members are
// built in order, so the harness exists before the content root and outlives it.
class UiContentTest : public ::testing::Test {
protected:
    // The interface types have to be registered before a template that uses them is instantiated
    // or a type is looked up by name. The screen size is fixed because stretched rectangles are
    // measured against it.
    void SetUp() override {
        engine::registerUiTypes();
        h.runtime().system<engine::EventSystem>().setScreenSize({1000, 500});
    }

    // The path must exist: the result of find() is used without a check, so a wrong path ends in a
    // crash and not in a failed expectation.
    GameObject& child(GameObject& root, const char* path) { return root.transform().find(path)->gameObject(); }

    engine::testing::Harness h;

private:
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

TEST_F(UiContentTest, ALabelShowsItsTextInItsRectangle) {
    GameObject* label = Templates::instantiate("Tests/Label");
    ASSERT_NE(label, nullptr);
    auto* text = child(*label, "Title").getComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Привет, <color=#FF0000>мир</color>");
    EXPECT_EQ(text->fontSize, 20.0f);
    EXPECT_EQ(text->fontStyle, engine::Text::FontStyle::Bold);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color, Color::white()) << "the file's colour replaces a label's black";
    EXPECT_FALSE(text->wordWrap);
    // The text field keeps its markup, while the runs have the tags taken out. The label's bold
    // style is the base of the parse, so the coloured run is bold too.
    ASSERT_EQ(text->runs().size(), 2u);
    EXPECT_EQ(text->runs()[0].text, "Привет, ");
    EXPECT_EQ(text->runs()[1].text, "мир");
    EXPECT_EQ(text->runs()[1].color, Color::red());
    EXPECT_TRUE(text->runs()[1].bold);

    EXPECT_EQ(label->getComponent<engine::Canvas>()->sortingOrder, 3);
    // Stretched across the top of the 1000 x 500 screen, 20 canvas units (40 pixels) in from each side.
    EXPECT_EQ(text->screenRect(), (engine::Rect{40, 360, 920, 120}));
    EXPECT_EQ(text->effectiveAlpha(), 0.5f) << "the canvas group's alpha";
    EXPECT_FALSE(engine::CanvasGroup::blocksRaycastsOf(child(*label, "Title")));
}

TEST_F(UiContentTest, WidgetsTakeTheirValuesInTheOrderTheyDependOn) {
    GameObject* label = Templates::instantiate("Tests/Label");
    ASSERT_NE(label, nullptr);
    auto* slider = child(*label, "Volume").getComponent<engine::Slider>();
    EXPECT_EQ(slider->minValue(), 5.0f);
    EXPECT_EQ(slider->maxValue(), 10.0f);
    // The value is limited by the bounds and by whole numbers when it is set, so both must be in
    // place before it.
    EXPECT_EQ(slider->value(), 8.0f) << "limited to whole numbers";
    EXPECT_EQ(slider->direction(), engine::Slider::Direction::BottomToTop);

    auto* toggle = child(*label, "Sound").getComponent<engine::Toggle>();
    auto* check = child(*label, "Sound/Check").getComponent<engine::Image>();
    EXPECT_FALSE(toggle->isOn());
    // References in a template lead to components of the objects made with it, here the check mark
    // below the toggle and the slider beside it.
    EXPECT_EQ(toggle->graphic.get(), check);
    EXPECT_FALSE(check->enabled()) << "the check mark follows the state";
    EXPECT_FALSE(toggle->interactable());
    EXPECT_EQ(toggle->navigation.mode, engine::Navigation::Mode::Explicit);
    EXPECT_EQ(toggle->navigation.selectOnDown.get(), slider);
    EXPECT_EQ(check->sprite.name, "tick");
    EXPECT_EQ(check->sprite.texture.name, "Textures/Tick");
    EXPECT_EQ(check->sprite.rect, (engine::Rect{0, 0, 32, 32}));
    EXPECT_EQ(check->type, engine::Image::Type::Filled);
    EXPECT_EQ(check->fillAmount(), 1.0f) << "limited by the setter";

    auto* dropdown = child(*label, "Language").getComponent<engine::Dropdown>();
    ASSERT_EQ(dropdown->options().size(), 2u);
    // Index 1 picks the second option, so the options have to be filled in before the value. The
    // caption shows that the choice also reached the label.
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(child(*label, "Language/Caption").getComponent<engine::Text>()->text, "Русский");

    auto* field = child(*label, "Name").getComponent<engine::InputField>();
    EXPECT_EQ(field->characterLimit(), 5);
    // The limit counts letters, not bytes: these five Cyrillic letters take ten bytes in UTF-8.
    EXPECT_EQ(field->text(), "Алекс") << "cut to the limit set before it";
    EXPECT_EQ(child(*label, "Name/Shown").getComponent<engine::Text>()->text, "Алекс");
}

// The expected targets are looked up in the copy, so a reference still leading to the original's
// slider or check mark would fail here.
TEST_F(UiContentTest, AClonedInterfaceKeepsItsValuesAndPointsAtItsOwnWidgets) {
    GameObject* label = Templates::instantiate("Tests/Label");
    ASSERT_NE(label, nullptr);
    GameObject* copy = engine::resources::ObjectCloner::clone(*label);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(child(*copy, "Title").getComponent<engine::Text>()->text, "Привет, <color=#FF0000>мир</color>");
    auto* slider = child(*copy, "Volume").getComponent<engine::Slider>();
    // Were the value copied first, it would be limited by the bounds of a new slider instead of
    // 5..10.
    EXPECT_EQ(slider->value(), 8.0f) << "the bounds were copied before the value";
    auto* toggle = child(*copy, "Sound").getComponent<engine::Toggle>();
    EXPECT_EQ(toggle->navigation.selectOnDown.get(), slider);
    EXPECT_EQ(toggle->graphic.get(), child(*copy, "Sound/Check").getComponent<engine::Image>());
    EXPECT_EQ(child(*copy, "Language").getComponent<engine::Dropdown>()->value(), 1);
    EXPECT_EQ(child(*copy, "Name").getComponent<engine::InputField>()->text(), "Алекс");
}

TEST_F(UiContentTest, AValueThatDoesNotFitNamesTheField) {
    // The value is JSON text, which is why the strings among the cases carry their own quotes
    // inside the raw literal.
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        const char* reason;
    };
    // The reason starts with the path to the bad part, not just the field: the second option's
    // text gives "options[1].text", counted from zero, and a bad enum value is followed by the
    // names allowed.
    const Case cases[] = {
        {"Text", "text", "5", "text: expected a string"},
        {"Text", "fontStyle", R"("Heavy")",
         R"(fontStyle: "Heavy" is not one of "Normal", "Bold", "Italic", )"
         R"("BoldItalic")"},
        {"Slider", "value", R"("high")", "value: expected a number"},
        {"Image", "sprite", R"({"texture":5})", "sprite.texture: expected a texture name or null"},
        {"Dropdown", "options", R"([{"text":"a"},{"text":1}])", "options[1].text: expected a string"},
        {"RectTransform", "pivot", R"({"x":"left"})", "pivot.x: expected a number"},
        {"Toggle", "navigation", R"({"mode":"Sideways"})",
         R"(navigation.mode: "Sideways" is not one of "None", )"
         R"("Horizontal", "Vertical", "Automatic", "Explicit")"},
    };
    for (const auto& c : cases) {
        const auto* type = engine::resources::ComponentTypes::find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        // The component is made on its own, without a template, so the bare reason can be compared
        // before the loader adds the object's name to it.
        auto component = type->create();
        auto status = type->fields->set(*component, c.field, Json::parse(c.value));
        // A status that converts to false means the value was refused; only then is there an error
        // to read.
        ASSERT_FALSE(status) << c.type << "." << c.field;
        EXPECT_EQ(status.error(), c.reason);
    }

    // One bad field makes the whole template fail, and the result is null. The log puts the
    // object's path and the component before the same kind of reason. The expected text stops
    // after the first allowed name, so it matches only the beginning of that list.
    EXPECT_EQ(Templates::instantiate("Tests/Broken/BadLabel"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error,
                         "object 'BadLabel/Title', component 'Text': alignment: \"Middle\" is not "
                         "one of \"UpperLeft\""));
}

}  // namespace
