// The menu shell: page fades, the background texture at the chosen resolution, the money label, the error page
// and the atmosphere it sets when it wakes.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "frontend/backend/ErrorPage.h"
#include "level/options/OptionKeys.h"
#include "play/settings/Settings.h"

namespace menutest {
namespace {

using MenuShell = MenuFixture;

// One stored screen size, the option chosen for it and the texture size that must come out. The
// divisor is 1 + target / 4, so targets 0 to 4 stand for 1, 1.25, 1.5, 1.75 and 2: 2400 x 1080 at
// target 1 gives 1920 x 864.
struct ResolutionCase {
    int width, height, target;
    int expectedWidth, expectedHeight;
};

TEST_F(MenuShell, BackgroundTextureIsTheStoredResolutionDividedByTheTarget) {
    const ResolutionCase cases[] = {
        {1920, 1080, 2, 1280, 720}, {1920, 1080, 4, 960, 540}, {1920, 1080, 0, 1920, 1080},
        {2400, 1080, 1, 1920, 864}, {1000, 333, 3, 571, 190},  // 571.43 and 190.29, truncated
    };
    frontend::Menu& menu = buildShell();
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.target));
        store->setInt(level::options::ResolutionWidth, c.width);
        store->setInt(level::options::ResolutionHeight, c.height);
        store->setInt(level::options::ResolutionTarget, c.target);
        // Writing the options changes nothing by itself; this event makes the shell replace its
        // texture, within the call and without a frame.
        play::Settings::_Resolution.raise();
        ASSERT_TRUE(menu.RenderTexture);
        EXPECT_EQ(menu.RenderTexture->width(), c.expectedWidth);
        EXPECT_EQ(menu.RenderTexture->height(), c.expectedHeight);
        EXPECT_EQ(menu.RenderTexture->depth(), 32);
        // The camera and the background image must both move to the new texture, or one would go
        // on using the replaced one.
        EXPECT_EQ(menu.CameraLevel->targetTexture(), menu.RenderTexture);
        EXPECT_EQ(menu.fonImage->texture.object.get(), static_cast<const engine::Texture*>(menu.RenderTexture.get()));
    }
}

TEST_F(MenuShell, StartMakesTheBackgroundAndShowsTheMoney) {
    storePlayer(3, 250);
    frontend::Menu& menu = buildShell();
    // The texture and the label are filled in when the shell starts, which takes a frame after it
    // is built.
    h.step();
    ASSERT_TRUE(menu.RenderTexture);
    EXPECT_EQ(menu.RenderTexture->width(), 1280);
    EXPECT_EQ(menu.UIMoney->text, "250");

    storePlayer(3, 1075);
    EXPECT_EQ(menu.UIMoney->text, "250");  // the label follows the record only when told
    play::Settings::UpdateDate();
    EXPECT_EQ(menu.UIMoney->text, "1075");
}

TEST_F(MenuShell, APageChangeFadesOutInSeventeenStepsThenFadesIn) {
    frontend::Menu& menu = buildShell();
    // A step of zero time lets the shell start without moving any fade, so the count below begins
    // at full weight.
    h.step(0.0f);
    menu.OpenUI(menu.MapSelection.get());
    int steps = 0;
    // `_OpenUI` holds the requested page until the fade out ends. The bound of 100 keeps a fade
    // that never ends from looping forever.
    while (menu._OpenUI && steps < 100) {
        h.step(0.02f);
        ++steps;
        if (menu._OpenUI) {
            EXPECT_TRUE(menu.Workshop->activeSelf());
        }
    }
    // The weight falls by 3 per second, 0.06 a step: 16 steps leave 0.04 and the 17th reaches the
    // end. The sum would be -0.02, so the exact 0 expected below shows that it is clamped.
    EXPECT_EQ(steps, 17);
    EXPECT_FALSE(menu.Workshop->activeSelf());
    EXPECT_TRUE(menu.MapSelection->activeSelf());
    EXPECT_EQ(menu._LastOpenUI.get(), menu.MapSelection.get());
    EXPECT_EQ(menu.PageMask->channelWeights.w, 0.0f);

    h.step(0.02f);
    EXPECT_NEAR(menu.PageMask->channelWeights.w, 0.06f, 1e-6f);
    EXPECT_TRUE(settlePages());
    EXPECT_EQ(menu.PageMask->channelWeights.w, 1.0f);
    EXPECT_EQ(menu.PageMask->channelWeights.x, 0.0f);
}

TEST_F(MenuShell, ASecondRequestDuringTheFadeRetargetsIt) {
    frontend::Menu& menu = buildShell();
    h.step(0.0f);
    menu.OpenUI(menu.MapSelection.get());
    // Five steps bring the weight to about 0.70, well inside the fade out, so the first page has
    // not been switched on yet.
    for (int i = 0; i < 5; ++i) h.step(0.02f);
    menu.OpenUI(menu.Published.get());
    bool selectionEverShown = false;
    // Sixty steps leave room for a full fade out and in, 17 steps each. The page is checked at
    // every step because a brief appearance would not show at the end.
    for (int i = 0; i < 60; ++i) {
        h.step(0.02f);
        selectionEverShown = selectionEverShown || menu.MapSelection->activeSelf();
    }
    EXPECT_FALSE(selectionEverShown);
    EXPECT_TRUE(menu.Published->activeSelf());
    EXPECT_FALSE(menu.Workshop->activeSelf());
    EXPECT_EQ(menu._LastOpenUI.get(), menu.Published.get());
}

TEST_F(MenuShell, NoFadeRunsBeforeAPageIsAsked) {
    frontend::Menu& menu = buildShell();
    // A finished fade leaves x at 0, so 0.5 would not survive if one ran.
    menu.PageMask->channelWeights = {0.5f, 0.5f, 0.5f, 0.5f};
    h.runFor(0.5f);
    EXPECT_EQ(menu.PageMask->channelWeights.x, 0.5f);
    EXPECT_TRUE(menu.Workshop->activeSelf());
}

TEST_F(MenuShell, ARequestFailureShowsTheErrorPageAndHidesLoading) {
    frontend::Menu& menu = buildShell();
    menu.loading->setActive(true);
    // No frame is stepped: the shell's handler runs inside show().
    frontend::ErrorPage::show();
    EXPECT_TRUE(menu.ErrorPublishedMap->activeSelf());
    EXPECT_FALSE(menu.loading->activeSelf());
}

TEST_F(MenuShell, WakingSetsTheMenuAtmosphereAtOnce) {
    // No step follows the build, so the values must already be set on waking and not at the first
    // frame.
    frontend::Menu& menu = buildShell();
    engine::RenderSettings& settings = engine::RenderSettings::of(h.scene());
    EXPECT_EQ(settings.fogColor(), menu.DefoltFogColor);
    EXPECT_EQ(settings.fogDensity(), 0.01f);
    EXPECT_EQ(settings.ambientLight(), menu.DefoltLighetColor);
}

TEST_F(MenuShell, TheShellLeavesTheEventsWhenDestroyed) {
    frontend::Menu& menu = buildShell();
    // Counted while the shell is subscribed; exactly one listener must be gone afterwards.
    std::size_t withShell = play::Settings::_UpdatePlayerDate.size();
    h.runtime().destroy(&menu.gameObject());
    // Destruction takes effect with the frame, so the list and the handle are checked after it.
    h.step();
    EXPECT_EQ(play::Settings::_UpdatePlayerDate.size(), withShell - 1);
    EXPECT_FALSE(frontend::Menu::_Menu);
    play::Settings::UpdateDate();  // reaches nothing that is gone
    frontend::ErrorPage::show();
}

}  // namespace
}  // namespace menutest
