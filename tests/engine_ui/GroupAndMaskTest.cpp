/*
 * Checks how opacity and interactability are worked out from an object's ancestors, and that
 * ranged values are clamped. An image's effective alpha is its own colour alpha multiplied by the
 * enabled groups and masks above it, so the tests build small parent chains and change one factor
 * at a time.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SoftMask.h"

namespace {

using engine::CanvasGroup;
using engine::SoftMask;
using uitest::UiTest;

TEST_F(UiTest, GroupAlphaMultipliesUpToAGroupThatIgnoresItsParents) {
    engine::GameObject& page = place("page", {0, 0, 500, 500});
    engine::GameObject& inner = place("inner", {0, 0, 100, 100}, &page);
    auto& image = panel("image", {0, 0, 50, 50}, &inner).getComponent<engine::Image>()[0];
    image.color.a = 0.5f;
    page.addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& own = inner.addComponent<CanvasGroup>();
    own.setAlpha(0.8f);
    // 0.5 from the colour, 0.8 from inner and 0.5 from page multiply to 0.2.
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.2f);
    own.ignoreParentGroups = true;
    // Inner now cuts off page's 0.5 but keeps its own alpha: 0.5 times 0.8 is 0.4.
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.4f);
    own.setAlpha(3);
    EXPECT_FLOAT_EQ(own.alpha(), 1);
    own.interactable = false;
    EXPECT_FALSE(CanvasGroup::interactableOf(image.gameObject()));
    // The lookup goes upwards, so a blocked child group leaves its parent interactable.
    EXPECT_TRUE(CanvasGroup::interactableOf(page));
}

TEST_F(UiTest, SoftMaskFadesThroughItsWeightsAndItsEdges) {
    engine::GameObject& area = place("area", {100, 100, 200, 100});
    auto& mask = area.addComponent<SoftMask>();
    auto& image = panel("page", {0, 0, 200, 100}, &area).getComponent<engine::Image>()[0];
    mask.channelWeights = {0, 0, 0, 0.25f};
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(mask.visibilityAt({200, 150}), 0.25f);
    // The area spans 100 to 300 in x, so 50 lies outside it and nothing shows.
    EXPECT_FLOAT_EQ(mask.visibilityAt({50, 150}), 0);
    mask.softness = 20;
    mask.channelWeights = {0, 0, 0, 1};
    EXPECT_FLOAT_EQ(mask.visibilityAt({105, 150}), 0.25f);  // 5 pixels in from the left edge
    // 50 pixels from the nearest edge is beyond the 20 pixel fade, so visibility is full; at 5
    // pixels it was 5 / 20.
    EXPECT_FLOAT_EQ(mask.visibilityAt({200, 150}), 1);
    mask.setEnabled(false);
    EXPECT_FLOAT_EQ(image.effectiveAlpha(), 1);
}

TEST_F(UiTest, ImageFillStaysInRange) {
    auto& image = panel("bar", {0, 0, 100, 10}).getComponent<engine::Image>()[0];
    image.type = engine::Image::Type::Filled;
    image.setFillAmount(0.125f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.125f);
    image.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

}  // namespace
