// A canvas laid out for a reference screen keeps its whole layout on any screen, scaled by the smaller ratio.

#include "UiFixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Vector2;

TEST_F(UiTest, ACanvasMadeForAReferenceScreenScalesItsLayoutToFitTheScreen) {
    struct Case {
        Vector2 screen;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 1.0f},             // the reference itself
        {{853, 480}, 853.0f / 1280.0f},  // the reduced render resolution of the settings
        {{2560, 1440}, 2.0f},
        {{1920, 720}, 1.0f},                // wider than the reference: the height decides
        {{1000, 1000}, 1000.0f / 1280.0f},  // taller: the width decides
    };
    canvas->referenceResolution = {1280, 720};
    auto& button = *place("Button", {1180, 620, 100, 100}).getComponent<engine::RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        events.setScreenSize(c.screen);
        EXPECT_FLOAT_EQ(canvas->scale(), c.scale);
        EXPECT_FLOAT_EQ(button.screenRect().x + button.screenRect().width, 1280.0f * c.scale)
            << "the corner button stays on the screen";
    }
}

TEST_F(UiTest, ACanvasWithoutAReferenceKeepsItsScaleFactor) {
    canvas->scaleFactor = 2.0f;
    for (Vector2 screen : {Vector2(1000, 500), Vector2(400, 300)}) {
        events.setScreenSize(screen);
        EXPECT_FLOAT_EQ(canvas->scale(), 2.0f);
    }
}

}  // namespace
}  // namespace uitest
