/*
 * Draws canvases, images, text and widgets through the GL backend and checks single pixels of the
 * result. The fixture adds a camera clearing to black and a root canvas to the GL scene, and its
 * helpers place rectangles by their bottom-left corner. Because the event system is told the
 * window's size, the tests use the same numbers to place a rectangle, move the mouse and read a
 * pixel. Each test changes components, steps the harness so that the change is drawn, and then
 * compares colours at points well inside or outside the expected shapes.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <stb_image_write.h>

#include <gtest/gtest.h>

#include "GlScene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;

class InterfaceDrawing : public gltest::GlScene {
protected:
    void SetUp() override {
        // Comes first: it opens the window that the rest of the setup draws into.
        GlScene::SetUp();
        eye = &camera("eye", {0, 0, -3}, Color::black());
        // Must match the window, or rectangles and pixel reads would no longer share coordinates.
        events().setScreenSize({float(kWidth), float(kHeight)});
        root = &canvasAt(h.createObject("Canvas"), 0);
    }
    engine::EventSystem& events() { return h.runtime().system<engine::EventSystem>(); }
    engine::Canvas& canvasAt(GameObject& object, int order) {
        object.addComponent<engine::RectTransform>();
        engine::Canvas& c = object.addComponent<engine::Canvas>();
        c.sortingOrder = order;
        return c;
    }
    // An object whose rectangle is `at` (x, y, width, height) inside its parent's rectangle.
    GameObject& place(const char* name, Rect at, GameObject* parent = nullptr) {
        // Without a parent the object goes under the root canvas, so SetUp has to have run.
        GameObject& o = h.createObject(name, &(parent ? *parent : root->gameObject()).transform());
        auto& r = o.addComponent<engine::RectTransform>();
        // With both anchors and the pivot at the parent's bottom-left corner, anchoredPosition is
        // the rectangle's own corner and sizeDelta its full size. A child at (-20, -20) in a
        // parent at (20, 20) therefore starts at (0, 0).
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = {at.x, at.y};
        r.sizeDelta = {at.width, at.height};
        return o;
    }
    Image& panel(const char* name, Rect at, Color color, GameObject* parent = nullptr) {
        Image& image = place(name, at, parent).addComponent<Image>();
        image.color = color;
        return image;
    }
    static std::shared_ptr<engine::Texture2D> checker() {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        // Bottom row first: red, green, then blue, white above them.
        texture->setPixels({Color::red(), Color::green(), Color::blue(), Color::white()});
        // Point filtering keeps each texel a flat block; smoothing would mix neighbours and spoil
        // the colour checks.
        texture->setFilterMode(engine::FilterMode::Point);
        texture->apply();
        return texture;
    }

    engine::Canvas* root = nullptr;
    engine::Camera* eye = nullptr;
};

// Each read falls where the order decides the colour: x 50 is in both back (10 to 70) and front
// (40 to 100), and x 95 is in both front and over (90 to 120). The underlay is created last and
// fills the screen, so only its sorting order of -1 keeps it beneath the others.
TEST_F(InterfaceDrawing, ImagesCoverTheirRectanglesInHierarchyAndSortingOrder) {
    panel("back", {10, 10, 60, 40}, Color::red());
    panel("front", {40, 10, 60, 40}, Color::green());
    engine::Canvas& top = canvasAt(h.createObject("Overlay"), 5);
    engine::Canvas& below = canvasAt(h.createObject("Underlay"), -1);
    panel("over", {90, 10, 30, 40}, Color::blue(), &top.gameObject());
    panel("under", {0, 0, 160, 120}, Color(0.2f, 0.2f, 0.2f, 1), &below.gameObject());
    h.step();
    EXPECT_TRUE(gltest::near(pixel(20, 20), Color::red()));
    EXPECT_TRUE(gltest::near(pixel(50, 20), Color::green())) << "the later sibling on top";
    EXPECT_TRUE(gltest::near(pixel(95, 20), Color::blue())) << "the higher canvas on top";
    EXPECT_TRUE(gltest::near(pixel(150, 100), Color(0.2f, 0.2f, 0.2f, 1))) << "the lower canvas below";
}

TEST_F(InterfaceDrawing, WithoutACameraTheInterfaceShowsOverBlack) {
    panel("veil", {0, 0, 40, 40}, Color(1, 1, 1, 0.5f));
    eye->setBackgroundColor(Color::red());
    h.step();
    // Half of white over red: red stays at 1, while green and blue rise to 0.5.
    EXPECT_TRUE(gltest::near(pixel(20, 20), Color(1, 0.5f, 0.5f, 1)));
    eye->setEnabled(false);
    // Several frames, because blending over the previous picture would brighten step by step: from
    // black 0.5, 0.75, 0.875, 0.94. A steady 0.5 shows that each frame starts from black.
    h.steps(4);
    EXPECT_TRUE(gltest::near(pixel(20, 20), Color(0.5f, 0.5f, 0.5f, 1))) << "not blended over old frames";
    EXPECT_TRUE(gltest::near(pixel(100, 100), Color::black()));
}

TEST_F(InterfaceDrawing, GroupsFadeAndWidgetsShowTheirState) {
    GameObject& page = place("page", {0, 0, 160, 120});
    panel("faded", {0, 0, 40, 40}, Color::white(), &page);
    // The group sits on the parent and fades the child panel; the button is outside the page and
    // keeps its full white.
    page.addComponent<engine::CanvasGroup>().setAlpha(0.5f);
    Image& face = panel("button", {80, 40, 60, 40}, Color::white());
    engine::Button& button = face.gameObject().addComponent<engine::Button>();
    h.step();
    EXPECT_TRUE(gltest::near(pixel(20, 20), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(gltest::near(pixel(110, 60), Color::white()));
    engine::ScriptedInput input(h.runtime().system<engine::InputSystem>());
    // The middle of the button: 80 + 60 / 2 and 40 + 40 / 2. The press takes effect in the step
    // that follows.
    input.moveMouse({110, 60});
    input.press("mouse left");
    h.step();
    EXPECT_TRUE(gltest::near(pixel(110, 60), Color(0.78f, 0.78f, 0.78f, 1))) << "pressed";
    input.release("mouse left");
    button.setInteractable(false);
    h.step();
    // Half of the 0.78 tint over the black background gives 0.39.
    EXPECT_TRUE(gltest::near(pixel(110, 60), Color(0.39f, 0.39f, 0.39f, 1))) << "not interactable: dim, half seen";
}

TEST_F(InterfaceDrawing, SpritesAndRawImagesShowTheirPartOfTheTexture) {
    auto texture = checker();
    Image& sprite = panel("sprite", {0, 0, 40, 40}, Color::white());
    sprite.sprite.texture.object = texture;
    // A sprite's rect counts texels, while the raw image's uvRect below uses fractions of the
    // texture.
    sprite.sprite.rect = Rect(1, 0, 1, 1);  // the green texel
    engine::RawImage& raw = place("raw", {60, 0, 40, 40}).addComponent<engine::RawImage>();
    raw.texture.object = texture;
    raw.uvRect = Rect(0, 0.5f, 1, 0.5f);  // the top row: blue, white
    h.step();
    EXPECT_TRUE(gltest::near(pixel(20, 20), Color::green()));
    // The raw image spans x 60 to 100, so 70 is in its left half and 90 in its right.
    EXPECT_TRUE(gltest::near(pixel(70, 20), Color::blue()));
    EXPECT_TRUE(gltest::near(pixel(90, 20), Color::white()));
}

TEST_F(InterfaceDrawing, PicturesByNameComeFromTheResourceFolder) {
    engine::testing::TempDirectory temp;
    const std::filesystem::path& folder = temp.path();
    std::filesystem::create_directories(folder / "Icons");
    // 1 x 2, the top row first as PNG keeps it: red above blue.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // One pixel wide, two high, four channels, and 4 bytes from one row to the next.
    ASSERT_TRUE(stbi_write_png((folder / "Icons/Arrow.png").c_str(), 1, 2, 4, pixels, 4));
    // Inside this test the name hides the fixture's canvas; place() is a member and still uses the
    // canvas.
    engine::testing::ContentRoot root(folder);
    engine::RawImage& arrow = place("arrow", {0, 0, 40, 80}).addComponent<engine::RawImage>();
    // The name is the path below the content folder, without the extension.
    arrow.texture.name = "Icons/Arrow";
    engine::RawImage& missing = place("missing", {100, 0, 20, 20}).addComponent<engine::RawImage>();
    missing.texture.name = "Icons/None";
    h.step();
    // The image is 80 high, so y 70 shows the upper texel and y 10 the lower one: the file's top
    // row must end up on top.
    EXPECT_TRUE(gltest::near(pixel(20, 70), Color::red()));
    EXPECT_TRUE(gltest::near(pixel(20, 10), Color::blue()));
    EXPECT_TRUE(gltest::near(pixel(110, 10), Color::white())) << "a missing picture draws plain";
    EXPECT_TRUE(h.logged(engine::LogKind::Warning, "Icons/None"));
}

TEST_F(InterfaceDrawing, FilledImagesShowTheirShare) {
    Image& bar = panel("bar", {0, 0, 100, 20}, Color::white());
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    // Half of 100 pixels ends the bar at x 50, ten pixels from either read.
    bar.setFillAmount(0.5f);
    h.step();
    EXPECT_TRUE(gltest::near(pixel(40, 10), Color::white()));
    EXPECT_TRUE(gltest::near(pixel(60, 10), Color::black()));
}

TEST_F(InterfaceDrawing, SoftMasksClipFadeAndWeighTheirBranch) {
    GameObject& area = place("area", {20, 20, 100, 60});
    engine::SoftMask& mask = area.addComponent<engine::SoftMask>();
    // The offset undoes the area's own position, so the page covers the whole screen and any black
    // comes from the mask, which spans x 20 to 120 and y 20 to 80.
    panel("page", {-20, -20, 160, 120}, Color::white(), &area);
    mask.softness = 20;
    h.step();
    EXPECT_TRUE(gltest::near(pixel(10, 50), Color::black())) << "outside the mask";
    EXPECT_TRUE(gltest::near(pixel(70, 50), Color::white()));
    // The centre of pixel 30 is at 30.5, which is 10.5 from the mask's left edge; 10.5 / 20 =
    // 0.525. Top and bottom are more than 20 away and do not add to the fade.
    EXPECT_TRUE(gltest::near(pixel(30, 50), Color(0.525f, 0.525f, 0.525f, 1), 6)) << "10.5 pixels into the fade";
    // With no fade left, the weight alone sets the brightness: half of the alpha channel gives
    // 0.5.
    mask.softness = 0;
    mask.channelWeights = {0, 0, 0, 0.5f};
    h.step();
    EXPECT_TRUE(gltest::near(pixel(70, 50), Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(InterfaceDrawing, TextDrawsItsGlyphsInTheirColours) {
    engine::Text& label = place("label", {0, 40, 160, 60}).addComponent<engine::Text>();
    label.fontSize = 40;
    // The full block fills its cell, so a read at the cell's middle is sure to hit ink. Only the
    // first one carries a colour tag.
    label.text = "<color=#ff0000>\u2588</color>\u2588";
    h.step();
    // Measured rather than fixed, so the reads at 0.5 and 1.5 advances stay in the middle of the
    // first and second block whatever the font's width.
    float block = engine::TextMetrics::active().advance(U'\u2588', 40, false, false);
    int middle = 40 + 60 - 20;  // down from the top of the line
    EXPECT_TRUE(gltest::near(pixel(static_cast<int>(block * 0.5f), middle), Color::red()));
    EXPECT_TRUE(gltest::near(pixel(static_cast<int>(block * 1.5f), middle), Color::black()))
        << "a text's colour starts black";
    label.color = Color::white();
    label.text = "Жук ─┼─ ok";
    h.step();
    int inked = 0;
    // Counts bright pixels over the label's whole rectangle, which avoids relying on the exact
    // shape of a glyph.
    for (int y = 40; y < 100; ++y)
        for (int x = 0; x < kWidth; ++x) inked += pixel(x, y).g > 128 ? 1 : 0;
    EXPECT_GT(inked, 100) << "Cyrillic and box drawing are in the atlas";
}

TEST_F(InterfaceDrawing, AFocusedInputFieldShowsItsCaret) {
    Image& box = panel("field", {0, 0, 160, 40}, Color::black());
    engine::InputField& field = box.gameObject().addComponent<engine::InputField>();
    engine::Text& shown = place("text", {0, 0, 160, 40}, &box.gameObject()).addComponent<engine::Text>();
    shown.color = Color::white();
    shown.fontSize = 30;
    field.textComponent = &shown;
    h.step();
    // Counts bright pixels in the 10 by 40 strip at the field's left edge. The box is black and
    // the text empty, so it finds nothing until the caret is there.
    auto lit = [&] {
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 10; ++x) count += pixel(x, y).r > 128 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(lit(), 0);
    field.activateInputField();
    h.step();
    EXPECT_GT(lit(), 20) << "the caret at the start of the empty text";
}

// Needs no frame, since opening the backend in SetUp is enough. Metrics that gave each letter the
// same width would fail the strict comparison.
TEST_F(InterfaceDrawing, LayoutMeasuresWithTheAtlasWhileTheBackendLives) {
    EXPECT_LT(engine::TextMetrics::active().advance(U'i', 20, false, false),
              engine::TextMetrics::active().advance(U'W', 20, false, false));
}

}  // namespace
