// The fog zone panel: the zone's look shown live, the blend-time replay, density texts, copy and paste between
// zones, closing back to the editor's own atmosphere.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "editor/fog/FogSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "level/atmosphere/FogUtility.h"
#include "tests/editor/colorpicker/PickerFixture.h"

namespace editortest {
namespace {

using engine::Color;

// The three greys differ from each other, so a default that lands in the wrong place, such as the
// light colour in the fog, fails the comparison.
const Color kDefaultFog{0.1f, 0.1f, 0.1f, 1};
const Color kDefaultLight{0.2f, 0.2f, 0.2f, 1};
const Color kDefaultSky{0.3f, 0.3f, 0.3f, 1};

// The fixture puts a panel, two sliders and a sky material in a scene and wires them to the
// component under test. No zone is open when a test body starts; each test makes its own with
// zone().
class FogSettingsTest : public PickerFixture {
protected:
    FogSettingsTest() {
        engine::GameObject& tool = h.createObject("Building");
        panelObject = &h.createObject("UIOptionFog");
        panelObject->setActive(false);
        speed = &h.createObject("Speed").addComponent<editor::SliderBase>();
        speed->setMaxValue(10);
        density = &h.createObject("Density").addComponent<editor::SliderBase>();
        // The upper end matters to the density test, which drags to exactly 0.2 and expects
        // "0.20".
        density->setMaxValue(0.2f);
        fog = &tool.addComponent<editor::FogSettings>();
        fog->DefoltFogColor = kDefaultFog;
        fog->DefoltLighetColor = kDefaultLight;
        fog->DefoltScyBoxColor = kDefaultSky;
        fog->UIOptionFog = panelObject;
        // Members are initialised before the constructor body runs, so the material exists here
        // although it is declared further down.
        fog->SkyBox = sky;
        fog->ColorPickerRef = picker;
        fog->sliderSpeed = speed;
        fog->sliderDistantion = density;
        // The references and defaults above are set before this frame. The start test reads the
        // scene without another step, so the defaults must be on it once this one is done.
        h.step();
    }

    // Each call adds another object with its own zone data, so one test can hold several zones at
    // once. The distance and time are passed as text so that a test can also store something that
    // is no number.
    level::ObjDataSave& zone(Color fogColor, Color light, Color skyColor, std::string distance, std::string time) {
        auto& data = h.createObject("Fog").addComponent<level::ObjDataSave>();
        data.FogColor = fogColor;
        data.LighetColor = light;
        data.ScyBoxColor = skyColor;
        data.FogDistans = std::move(distance);
        data.FogLerpSpeed = std::move(time);
        return data;
    }

public:
    // The player moves a slider: edit mode, the new value, edit mode left.
    static void drag(editor::SliderBase* slider, float value) {
        slider->SetInteraction(true);
        slider->setValue(value);
        slider->SetInteraction(false);
    }
    // scene() and tint() are public because the lambdas in the picker test call them through a
    // FogSettingsTest&. The classes TEST_F derives may not reach protected members through a
    // reference to their base.
    engine::RenderSettings& scene() { return engine::RenderSettings::of(h.scene()); }
    Color tint() const { return sky->getColor("_Tint"); }

protected:
    std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>("Skybox/Tinted");
    engine::GameObject* panelObject = nullptr;
    editor::SliderBase* speed = nullptr;
    editor::SliderBase* density = nullptr;
    editor::FogSettings* fog = nullptr;
};

TEST_F(FogSettingsTest, StartingPutsTheEditorsAtmosphereOnTheScene) {
    EXPECT_EQ(scene().fogColor(), kDefaultFog);
    // The density is the one default the fixture does not assign; 0.01 comes from the code under
    // test.
    EXPECT_FLOAT_EQ(scene().fogDensity(), 0.01f);
    EXPECT_EQ(scene().ambientLight(), kDefaultLight);
    EXPECT_EQ(tint(), kDefaultSky);
}

TEST_F(FogSettingsTest, OpeningShowsTheZoneAtOnceAndMovesThePickerWithoutCallingBack) {
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.50");
    fog->openFor(data);
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(picker->IsShown());
    EXPECT_EQ(picker->SelectedColor, Color(1, 0, 0, 1));
    EXPECT_TRUE(dialled.empty());
    EXPECT_FLOAT_EQ(speed->value(), 1.5f);
    EXPECT_FLOAT_EQ(density->value(), 0.05f);
    EXPECT_EQ(scene().fogColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(scene().ambientLight(), Color(0, 1, 0, 1));
    EXPECT_EQ(tint(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(scene().fogDensity(), 0.05f);
    // The checks above hold before any frame has passed. This frame gives the panel the chance to
    // rewrite the time or start a blend, and the next two lines show it did neither.
    h.step();
    EXPECT_EQ(data.FogLerpSpeed, "1.50") << "already in the sliders' form: no replay";
    EXPECT_FALSE(level::FogUtility::tweenerfogColor.isActive());
}

TEST_F(FogSettingsTest, TheDensitySliderIsStoredWithTwoDecimalsAndShownEveryFrame) {
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    fog->openFor(data);
    const std::pair<float, const char*> cases[] = {{0.123f, "0.12"}, {0.2f, "0.20"}, {0.0f, "0.00"}, {0.1f, "0.10"}};
    for (const auto& [value, text] : cases) {
        drag(density, value);
        h.step();
        EXPECT_EQ(data.FogDistans, text);
        // The scene follows the rounded text, not the raw slider: 0.123 is stored as "0.12" and
        // the density shown is 0.12.
        EXPECT_FLOAT_EQ(scene().fogDensity(), std::stof(text));
    }
}

TEST_F(FogSettingsTest, ANewBlendTimeReplaysTheTransitionFromTheDefaultsOverThatTime) {
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    fog->openFor(data);
    h.step();
    drag(speed, 2.0f);
    // A frame of zero length lets the replay begin without advancing it, so the colours can be
    // compared exactly with the defaults.
    h.step(0.0f);
    EXPECT_EQ(data.FogLerpSpeed, "2.00");
    EXPECT_EQ(scene().fogColor(), kDefaultFog) << "back to the editor's look first";
    EXPECT_EQ(tint(), kDefaultSky);
    h.runFor(1.0f, 0.02f);
    // After 1 of 2 seconds an even blend of red from 0.1 to 1 would stand at 0.55. The bounds of
    // 0.3 and 0.9 are wide, so the test does not depend on the exact curve.
    EXPECT_GT(scene().fogColor().r, kDefaultFog.r + 0.2f) << "half way";
    EXPECT_LT(scene().fogColor().r, 0.9f);
    // This brings the total to 2.1 seconds, just past the blend time, so the end colours must be
    // reached exactly.
    h.runFor(1.1f, 0.02f);
    EXPECT_EQ(scene().fogColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(scene().ambientLight(), Color(0, 1, 0, 1));
    EXPECT_EQ(tint(), Color(0, 0, 1, 1));
}

TEST_F(FogSettingsTest, TextsOutsideTheSlidersFormAreRewrittenAndBadTextsOpenWithTheDefaults) {
    struct Case {
        const char* distance;
        const char* time;
        float shownDensity;
        const char* storedDistance;
        const char* storedTime;
        // One flag covers both texts of a row: a warning is expected if either is not a number.
        bool warned;
    };
    // Valid texts such as "1.5" are only reformatted, without a warning. An unusable text falls
    // back to 0.01 for the density or 1.00 for the time, and "NaN" and "Infinity" count as
    // unusable too.
    const Case cases[] = {
        {"0.05", "1.5", 0.05f, "0.05", "1.50", false},    {"0.1", "3", 0.1f, "0.10", "3.00", false},
        {"thick", "1.00", 0.01f, "0.01", "1.00", true},   {"0.05", "", 0.05f, "0.05", "1.00", true},
        {"NaN", "Infinity", 0.01f, "0.01", "1.00", true},
    };
    for (const Case& c : cases) {
        // Without this, a warning from an earlier row would still be found when a later row
        // expects none.
        h.clearLogs();
        level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, c.distance, c.time);
        fog->openFor(data);
        EXPECT_FLOAT_EQ(scene().fogDensity(), c.shownDensity) << c.distance;
        h.steps(2);
        EXPECT_EQ(data.FogDistans, c.storedDistance) << c.distance;
        EXPECT_EQ(data.FogLerpSpeed, c.storedTime) << c.time;
        EXPECT_EQ(h.logged(engine::LogKind::Warning, "is not a number"), c.warned) << c.distance << " " << c.time;
        fog->CloseFogSettings();
    }
}

TEST_F(FogSettingsTest, ThePickerEditsTheSelectedColourOfTheZoneOnTheSceneAtOnce) {
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    fog->openFor(data);
    h.step();
    // This colour matches none of the zone's three, so an edit that did nothing cannot pass.
    const Color dialledColour{0.5f, 0.5f, 0, 1};
    struct Case {
        void (editor::FogSettings::*choose)();
        Color level::ObjDataSave::*field;
        // A plain function pointer can hold only lambdas without captures, so the test object is
        // handed in as an argument.
        Color (*shown)(FogSettingsTest&);
    };
    const Case cases[] = {
        {&editor::FogSettings::FogSettingsAktiv, &level::ObjDataSave::FogColor,
         [](FogSettingsTest& t) { return t.scene().fogColor(); }},
        {&editor::FogSettings::LighetSettingsAktiv, &level::ObjDataSave::LighetColor,
         [](FogSettingsTest& t) { return t.scene().ambientLight(); }},
        {&editor::FogSettings::SkyBoxSettingsAktiv, &level::ObjDataSave::ScyBoxColor,
         [](FogSettingsTest& t) { return t.tint(); }},
    };
    for (const Case& c : cases) {
        (fog->*c.choose)();
        EXPECT_EQ(picker->SelectedColor, data.*c.field) << "the picker shows the chosen colour";
        // Raising the event stands in for the player dialling a colour. No frame is stepped before
        // the checks, so the zone and the scene must change within the call.
        picker->OnColorValueChanged.raise(dialledColour);
        EXPECT_EQ(data.*c.field, dialledColour);
        EXPECT_EQ(c.shown(*this), dialledColour);
    }
}

TEST_F(FogSettingsTest, AColourCopiedInOneZoneIsPastedIntoTheSkyboxOfAnother) {
    // The alpha of 0.7 differs from the 1 used elsewhere, so a paste that dropped or reset the
    // alpha would show.
    level::ObjDataSave& first = zone({0.9f, 0.1f, 0.2f, 0.7f}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    level::ObjDataSave& second = zone({1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, "0.05", "1.00");
    fog->openFor(first);
    fog->FogSettingsAktiv();
    fog->ColorCopy();
    // Closing between copy and paste shows that the copied colour outlives the zone it came from.
    fog->CloseFogSettings();
    fog->openFor(second);
    fog->SkyBoxSettingsAktiv();
    fog->ColorPaste();
    EXPECT_EQ(second.ScyBoxColor, Color(0.9f, 0.1f, 0.2f, 0.7f)) << "all four channels";
    EXPECT_EQ(tint(), second.ScyBoxColor);
    EXPECT_EQ(picker->SelectedColor, second.ScyBoxColor);
    EXPECT_TRUE(dialled.empty()) << "the picker moved without calling back";
    EXPECT_EQ(first.FogColor, Color(0.9f, 0.1f, 0.2f, 0.7f));
}

TEST_F(FogSettingsTest, ClosingDuringABlendGivesTheDefaultsAtOnce) {
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    fog->openFor(data);
    h.step();
    drag(speed, 4.0f);
    h.runFor(1.0f, 0.02f);
    // This stops the test if no blend is running after 1 of the 4 seconds, since the checks below
    // would then prove nothing about interrupting one.
    ASSERT_TRUE(level::FogUtility::tweenerfogColor.isActive());
    fog->CloseFogSettings();
    EXPECT_EQ(scene().fogColor(), kDefaultFog);
    EXPECT_EQ(scene().ambientLight(), kDefaultLight);
    EXPECT_EQ(tint(), kDefaultSky);
    EXPECT_FLOAT_EQ(scene().fogDensity(), 0.01f);
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_FALSE(fog->TargetFog);
    // A blend that survived the close would move the fog away from the default during this second.
    h.runFor(1.0f, 0.02f);
    EXPECT_EQ(scene().fogColor(), kDefaultFog) << "the blend does not come back";
    EXPECT_EQ(data.FogLerpSpeed, "4.00") << "closing keeps what was edited";
}

TEST_F(FogSettingsTest, OpeningAZoneWithASwatchFileKeepsTheZonesColours) {
    std::filesystem::create_directories(swatchFile().parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line activates the object. The swatch is blue and the zone's fog red,
    // so a swatch taken for an edit would be visible.
    std::ofstream(swatchFile()) << R"({"Swatches":[{"SwatchNumber":0,"SwatchColor":{"r":0,"g":0,"b":1,"a":1}}]})";
    root->setActive(true);
    level::ObjDataSave& data = zone({1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, "0.05", "1.00");
    fog->openFor(data);
    EXPECT_EQ(data.FogColor, Color(1, 0, 0, 1)) << "loading the swatches is no edit of the zone";
    EXPECT_EQ(picker->SelectedColor, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace editortest
