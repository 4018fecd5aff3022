// The colour picker: colours to slider positions and back, the strips behind the sliders, the swatch file and the
// swatch options menu.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "tests/editor/colorpicker/PickerFixture.h"

namespace editortest {
namespace {

using engine::Color;

// One step of an 8-bit channel, about 0.0039. A channel of 0.25 is 63.75 steps and has to be
// stored as a whole step, so a strip pixel can differ from the exact colour by less than this.
constexpr float kPixel = 1.0f / 255.0f;  // strips keep bytes per channel

// Uses EXPECT, not ASSERT, so one call reports every channel that is off and the test goes on. The
// text in where tells apart the many calls made inside loops.
void expectColor(Color actual, Color expected, float tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
}

// Reads in binary so that line ends stay as written and the text can be compared byte for byte. A
// file that cannot be opened gives an empty string, which then shows up as a mismatch in the
// caller.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the parent folder first, since a swatch file is written here before the picker has had a
// chance to create it. Earlier contents are replaced, and the temporary stream closes at the end
// of the statement, so the text is complete on disk when the picker reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

using ColorPickerTest = PickerFixture;

// Sets a colour, checks the four sliders against it and then turns the sliders back into a colour,
// so both directions of the conversion are covered by the same cases.
TEST_F(ColorPickerTest, AColourSetsEachSliderToItsComponentTimesTheSlidersMaximum) {
    show();
    struct Case {
        Color color;
        float hue, saturation, value, alpha;
    };
    // The fourth case works out as follows: the largest channel 0.5 gives value 50, the spread
    // (0.5 - 0.25) / 0.5 gives saturation 50, and red as the largest channel with equal green and
    // blue gives hue 0. Black has no hue or saturation of its own, and both sliders are expected
    // at 0.
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, 0, 100, 100, 50}, {{1, 1, 0, 1}, 60, 100, 100, 100},  // yellow is a sixth of the hue range
        {{0, 0, 1, 1}, 240, 100, 100, 100}, {{0.5f, 0.25f, 0.25f, 1}, 0, 50, 50, 100}, {{0, 0, 0, 0.2f}, 0, 0, 0, 20},
    };
    for (const Case& c : cases) {
        // The second argument asks for callbacks and the third forces the change on a hidden
        // picker. Both are off here, which the check for an empty dialled list after the loop
        // depends on.
        picker->UpdateSelectedColor(c.color, false, false);
        EXPECT_NEAR(sliders[0]->value(), c.hue, 1e-3f);
        EXPECT_NEAR(sliders[1]->value(), c.saturation, 1e-3f);
        EXPECT_NEAR(sliders[2]->value(), c.value, 1e-3f);
        EXPECT_NEAR(sliders[3]->value(), c.alpha, 1e-3f);
        EXPECT_EQ(picker->SelectedColor, c.color);
        EXPECT_EQ(picker->PreviewColorImage->color, c.color);
        expectColor(picker->GetColorFromHSV(), c.color, 1e-5f, "the sliders give the colour back");
    }
    EXPECT_TRUE(dialled.empty()) << "no callback was asked for";
}

// The picker starts at a dark red of 0.55, so the value slider with its maximum of 100 stands at
// 55. The second argument of Show decides whether the alpha slider is visible.
TEST_F(ColorPickerTest, TheFirstShowStartsAtTheInitialColourWithoutCallingBack) {
    show();
    EXPECT_TRUE(picker->IsShown());
    EXPECT_EQ(picker->SelectedColor, Color(0.55f, 0, 0, 1)) << "no swatch file: only the initial colour was set";
    EXPECT_NEAR(sliders[2]->value(), 55, 1e-3f);
    EXPECT_TRUE(dialled.empty());
    picker->Show(true, false);
    EXPECT_FALSE(sliders[3]->gameObject().activeSelf()) << "the alpha slider hides on request";
}

// The first call asks for callbacks but does not force, and neither selection nor sliders move.
// The second forces, and green lands at a third of the hue range, 120 of 360.
TEST_F(ColorPickerTest, AHiddenPickerIgnoresAColourUnlessForced) {
    show();
    picker->Show(false, true);
    picker->UpdateSelectedColor({0, 1, 0, 1}, true, false);
    EXPECT_EQ(picker->SelectedColor, Color(0.55f, 0, 0, 1));
    EXPECT_NEAR(sliders[0]->value(), 0, 1e-3f);
    picker->UpdateSelectedColor({0, 1, 0, 1}, false, true);
    EXPECT_EQ(picker->SelectedColor, Color(0, 1, 0, 1));
    EXPECT_NEAR(sliders[0]->value(), 120, 1e-3f);
}

// The sliders are set one after another and each move reports the colour as it stands by then.
// Starting from hue 0, saturation 1, value 0.55 and alpha 1, the first three calls therefore carry
// a mix of new and old components. A listener that needs the finished colour must take the last
// call.
TEST_F(ColorPickerTest, ACallbackIsAskedForCallsBackOncePerSliderInOrderAndOnlyTheLastIsWhole) {
    show();
    // H 100/360, S 0.75, V 0.4, A 0.5: every slider moves from the initial colour.
    const Color target{0.2f, 0.4f, 0.1f, 0.5f};
    // The target's largest channel is green at 0.4 and its smallest is blue at 0.1, so saturation
    // is 0.3 / 0.4 = 0.75 and hue is 60 * (2 + (0.1 - 0.2) / 0.3) = 100 degrees.
    picker->UpdateSelectedColor(target, true, false);
    ASSERT_EQ(dialled.size(), 4u);
    expectColor(dialled[0], Color::hsvToRgb(100.0f / 360.0f, 1.0f, 0.55f), 1e-5f, "hue moved first");
    expectColor(dialled[1], Color::hsvToRgb(100.0f / 360.0f, 0.75f, 0.55f), 1e-5f, "then saturation");
    expectColor(dialled[2], {0.2f, 0.4f, 0.1f, 1.0f}, 1e-5f, "then value");
    expectColor(dialled[3], target, 1e-5f, "alpha last: the whole colour");
    EXPECT_EQ(picker->SelectedColor, target);
}

// A slider moved by hand changes the preview and calls back, while SelectedColor keeps the colour
// last set through UpdateSelectedColor.
TEST_F(ColorPickerTest, DiallingReportsTheColourButKeepsTheSelection) {
    show();
    picker->UpdateSelectedColor({1, 0, 0, 1}, false, false);
    // The slider must be in edit mode before setValue, because outside it a change springs back to
    // the old value and nothing would be reported.
    sliders[0]->SetInteraction(true);
    sliders[0]->setValue(120);
    ASSERT_EQ(dialled.size(), 1u);
    expectColor(dialled[0], {0, 1, 0, 1}, 1e-5f, "green dialled");
    EXPECT_EQ(picker->PreviewColorImage->color, dialled[0]);
    EXPECT_EQ(picker->SelectedColor, Color(1, 0, 0, 1));
    expectColor(picker->SaturationColors.back(), {0, 1, 0, 1}, 1e-5f, "the pure hue followed the hue slider");
}

// Both ends of the saturation strip are scaled by the value, so at value 0 white and pure hue turn
// black alike. The strip stays opaque, while the preview keeps the alpha of 0.4 from the alpha
// slider.
TEST_F(ColorPickerTest, ValueZeroMakesTheSaturationStripBlackAtBothEndsAndThePreviewBlackWithItsAlpha) {
    show();
    picker->UpdateSelectedColor({0, 0.5f, 1, 0.4f}, false, false);
    sliders[2]->SetInteraction(true);
    sliders[2]->setValue(0);
    for (int y = 0; y < 2; ++y) {
        expectColor(picker->_saturationTexture->getPixel(0, y), {0, 0, 0, 1}, kPixel, "left");
        expectColor(picker->_saturationTexture->getPixel(1, y), {0, 0, 0, 1}, kPixel, "right");
    }
    expectColor(picker->PreviewColorImage->color, {0, 0, 0, 0.4f}, 1e-5f, "preview");
}

TEST_F(ColorPickerTest, EachStripFollowsTheHueSaturationAndValue) {
    show();
    struct Case {
        Color color;
        // Right and left ends expected for each colour. The saturation strip runs from a grey of
        // the current value to the full hue at that value, the value strip ends at the colour with
        // value 1, and the alpha strip ends at the colour itself. For hue 0, saturation 0.5 and
        // value 0.5 that gives (0.5, 0.5, 0.5), (0.5, 0, 0), (1, 0.5, 0.5) and (0.5, 0.25, 0.25).
        Color satLeft, satRight, valueRight, alphaRight;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {{0.5f, 0.25f, 0.25f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0, 0, 1}, {1, 0.5f, 0.5f, 1}, {0.5f, 0.25f, 0.25f, 1}},
        // Blue: the pure hue is the strip's key colour at two thirds.
        {{0, 0, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0.8f, 1}, {0, 0, 1, 1}, {0, 0, 0.8f, 1}},
    };
    for (const Case& c : cases) {
        picker->UpdateSelectedColor(c.color, false, false);
        // Both pixel rows are checked, since a strip is two pixels high and each row has to hold
        // the same pair of colours.
        for (int y = 0; y < 2; ++y) {
            expectColor(picker->_saturationTexture->getPixel(0, y), c.satLeft, kPixel, "saturation left");
            expectColor(picker->_saturationTexture->getPixel(1, y), c.satRight, kPixel, "saturation right");
            expectColor(picker->_lumTexture->getPixel(0, y), {0, 0, 0, 1}, kPixel, "value left");
            expectColor(picker->_lumTexture->getPixel(1, y), c.valueRight, kPixel, "value right");
            expectColor(picker->_alphaTexture->getPixel(0, y), {0, 0, 0, 0}, kPixel, "alpha left");
            expectColor(picker->_alphaTexture->getPixel(1, y), c.alphaRight, kPixel, "alpha right");
        }
    }
    // The hue strip holds the key colours; between two of them the pure hue is their blend.
    const auto& hueSprite = images[0]->sprite;
    ASSERT_TRUE(hueSprite.texture.object);
    const auto* hue =
        static_cast<const engine::Texture2D*>(static_cast<const engine::Texture*>(hueSprite.texture.object.get()));
    // Seven key colours, one pixel each. Key 4 is blue, which sits at 4 / 6 of the strip and so at
    // hue 240.
    ASSERT_EQ(hue->width(), 7);
    expectColor(hue->getPixel(4, 0), {0, 0, 1, 1}, kPixel, "key colour 4");
    // The rect starts half a pixel in and is one pixel narrower than the texture, so it spans 0.5
    // to 6.5. The strip's ends then show exactly the first and last key colour. The two-pixel
    // saturation strip follows the same rule with 0.5 to 1.5.
    EXPECT_EQ(hueSprite.rect, engine::Rect(0.5f, 0, 6, 1)) << "over the pixel centres";
    EXPECT_EQ(images[1]->sprite.rect, engine::Rect(0.5f, 0, 1, 1));
    sliders[0]->SetInteraction(true);
    // Hue 30 of 360 over six spans is 30 / 60 = 0.5 of the first span, so red (1, 0, 0) and yellow
    // (1, 1, 0) blend to (1, 0.5, 0).
    sliders[0]->setValue(30);
    expectColor(picker->SaturationColors.back(), {1, 0.5f, 0, 1}, 1e-5f, "half way from red to yellow");
}

TEST_F(ColorPickerTest, WithoutASwatchFileTheFolderIsMadeAndTheDefaultsShown) {
    show();
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Customisations"));
    // The message holds the absolute path, so the expected text has to be made absolute in the
    // same way.
    EXPECT_TRUE(
        h.logged(engine::LogKind::Log, "No SwatchesData found. Creating directory at " +
                                           std::filesystem::absolute(folder.path() / "Customisations").string()));
    ASSERT_EQ(picker->SwatchesData.Swatches.size(), 5u);
    for (int i = 0; i < kSwatches; ++i) {
        EXPECT_EQ(swatches[static_cast<std::size_t>(i)]->ImageRef->color, defaultSwatch(i).SwatchColor);
        // The numbers 10 to 14 come from the default list, which shows that the entries were
        // copied from it and not numbered by position.
        EXPECT_EQ(picker->SwatchesData.Swatches[static_cast<std::size_t>(i)].SwatchNumber, 10 + i);
    }
    EXPECT_FALSE(std::filesystem::exists(swatchFile())) << "nothing is written before a save";
}

// The click on a swatch sets CurrentSwatchIndex, and saving puts the colour selected at that
// moment into that entry. The whole list is written, not just the changed entry, so the other four
// defaults end up in the file as well.
TEST_F(ColorPickerTest, SavingSwatchTwoWritesAllDefaultsWithEntryTwoReplaced) {
    show();
    click(swatches[2]->ButtonRef.get());
    EXPECT_EQ(picker->CurrentSwatchIndex, 2);
    picker->UpdateSelectedColor({0, 0, 1, 1}, false, false);
    click(save);
    // Built with the same JSON writer as the file, so the comparison covers the exact text. Entry
    // 2 keeps its number 12 and changes only its colour.
    editor::SwatchesData expected;
    for (int i = 0; i < kSwatches; ++i) expected.Swatches.push_back(defaultSwatch(i));
    expected.Swatches[2].SwatchColor = {0, 0, 1, 1};
    EXPECT_EQ(contents(swatchFile()), engine::json::write(expected));
    EXPECT_EQ(swatches[2]->ImageRef->color, Color(0, 0, 1, 1));
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "#CP - Saved Swatch Data"));
    EXPECT_FALSE(menu->activeSelf());
    // No file with the temporary suffix may stay beside the swatch file after a save.
    EXPECT_FALSE(std::filesystem::exists(swatchFile().string() + ".tmp"));
}

TEST_F(ColorPickerTest, AFileOfTwoEntriesGivesTwoSavedColoursThenThreeDefaultsWithoutCallingBack) {
    write(swatchFile(), R"({"Swatches":[{"SwatchNumber":0,"SwatchColor":{"r":1,"g":0,"b":0,"a":1}},)"
                        R"({"SwatchNumber":7,"SwatchColor":{"r":0,"g":1.0,"b":0,"a":0.5}}]})");
    // Already shown, so each saved swatch becomes the selection in turn; a user of the picker hears none of them.
    root->setActive(true);
    show();
    EXPECT_TRUE(h.logged(engine::LogKind::Log, "SwatchesData exists"));
    EXPECT_EQ(swatches[0]->ImageRef->color, Color(1, 0, 0, 1));
    EXPECT_EQ(swatches[1]->ImageRef->color, Color(0, 1, 0, 0.5f));
    for (int i = 2; i < kSwatches; ++i)
        EXPECT_EQ(swatches[static_cast<std::size_t>(i)]->ImageRef->color, defaultSwatch(i).SwatchColor);
    ASSERT_EQ(picker->SwatchesData.Swatches.size(), 5u);
    // Entry 1 keeps the number 7 from the file although its position is 1, while entry 4, which
    // the file lacks, takes 14 from the defaults.
    EXPECT_EQ(picker->SwatchesData.Swatches[1].SwatchNumber, 7);
    EXPECT_EQ(picker->SwatchesData.Swatches[4].SwatchNumber, 14);
    EXPECT_EQ(picker->SelectedColor, Color(0, 1, 0, 0.5f)) << "the last saved swatch stays selected";
    EXPECT_TRUE(dialled.empty());
}

// Three kinds of damage: text cut off in the middle, valid JSON in which Swatches is not a list,
// and an empty file. Each must give a warning and the full set of defaults, not a partly filled
// list.
TEST_F(ColorPickerTest, ADamagedSwatchFileFallsBackToTheDefaults) {
    for (const char* damaged : {R"({"Swatches":[{"SwatchNumber":0,"SwatchCol)", R"({"Swatches":"red"})", ""}) {
        write(swatchFile(), damaged);
        // Clearing the flag lets the next show() set the picker up again and read the new file.
        // The logs are cleared too, so a warning from an earlier pass cannot satisfy the check of
        // this one.
        picker->_isInit = false;
        h.clearLogs();
        show();
        EXPECT_TRUE(h.logged(engine::LogKind::Warning, "does not read")) << damaged;
        ASSERT_EQ(picker->SwatchesData.Swatches.size(), 5u) << damaged;
        EXPECT_EQ(swatches[0]->ImageRef->color, defaultSwatch(0).SwatchColor) << damaged;
    }
}

// The panel is 400 wide and the menu 100, so the menu's centre can move between -150 and 150.
// Swatch 0 at -180 is pulled in to -150, swatch 3 at 90 fits as it is, and swatch 4 at 180 is
// pulled in to 150. The menu sits 40 above the swatch row at -100, hence -60.
TEST_F(ColorPickerTest, ASwatchClickMovesAndClampsTheMenuAndASecondClickTogglesIt) {
    show();
    EXPECT_EQ(menuRect->anchoredPosition, engine::Vector2(-150, -60)) << "over swatch 0, kept inside the panel";
    click(swatches[3]->ButtonRef.get());
    EXPECT_EQ(picker->CurrentSwatchIndex, 3);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(menuRect->anchoredPosition, engine::Vector2(90, -60));
    // Opening the menu moves the UI selection to its apply button, and closing it gives the
    // selection back to the swatch, so keyboard navigation goes on from where it left off.
    EXPECT_EQ(h.runtime().system<engine::EventSystem>().selected(), apply);
    click(swatches[3]->ButtonRef.get());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(h.runtime().system<engine::EventSystem>().selected(), swatches[3]->ButtonRef.get());
    click(swatches[3]->ButtonRef.get());
    EXPECT_TRUE(menu->activeSelf());
    click(swatches[4]->ButtonRef.get());
    EXPECT_EQ(menuRect->anchoredPosition, engine::Vector2(150, -60)) << "clamped at the right edge";
}

// Applying goes through the sliders one by one. From the initial red to a grey of 0.2 both
// saturation and value move, so earlier calls hold in-between colours and just the last one is
// compared.
TEST_F(ColorPickerTest, ApplyingASwatchSelectsItsColourAndReportsIt) {
    show();
    click(swatches[1]->ButtonRef.get());
    click(apply);
    EXPECT_EQ(picker->SelectedColor, defaultSwatch(1).SwatchColor);
    ASSERT_FALSE(dialled.empty());
    expectColor(dialled.back(), defaultSwatch(1).SwatchColor, 1e-5f, "the last call carries the swatch");
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(h.runtime().system<engine::EventSystem>().selected(), swatches[1]->ButtonRef.get());
}

}  // namespace
}  // namespace editortest
