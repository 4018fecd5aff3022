/*
 * Tweens a material float, a material colour, a group's alpha and an image's colour through the
 * harness and checks that they land on their end values. The renderer passed beside the material
 * ties the tween to an object: destroying that object ends the tween, while the test's own shared
 * pointer keeps the material readable.
 */
#include <gtest/gtest.h>

#include "engine/anim/ComponentTweens.h"
#include "engine/anim/TweenSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;

TEST(ComponentTweens, MaterialsFadesAndColoursReachTheirEndAndStopWithTheirObject) {
    engine::testing::Harness h;
    engine::GameObject& lamp = h.createObject("lamp");
    auto& renderer = lamp.addComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Standard");
    material->setFloat("_Glitch", 0);
    material->setColor("_EmissionColor", Color::black());
    engine::GameObject& panel = h.createObject("panel");
    auto& group = panel.addComponent<engine::CanvasGroup>();
    auto& image = panel.addComponent<engine::Image>();
    image.color = Color::white();

    engine::tweenMaterialFloat(renderer, material, "_Glitch", 1, 0.5f);
    engine::tweenMaterialColor(renderer, material, "_EmissionColor", Color::red(), 0.5f);
    engine::tweenAlpha(group, 0, 0.5f);
    engine::tweenColor(image, Color::clear(), 0.5f);
    // 0.6 s outlasts the 0.5 s tweens, so none of them is still writing _Glitch when the next
    // tween on it starts from 1.
    h.runFor(0.6f);
    EXPECT_FLOAT_EQ(material->getFloat("_Glitch"), 1);
    EXPECT_EQ(material->getColor("_EmissionColor"), Color::red());
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_EQ(image.color, Color::clear());

    // A tween whose owner goes stops without touching the shared material again.
    engine::tweenMaterialFloat(renderer, material, "_Glitch", 0, 1.0f);
    h.step(0.1f);
    float partway = material->getFloat("_Glitch");
    EXPECT_LT(partway, 1);
    h.runtime().destroy(&lamp);
    h.runFor(1.0f);
    // A tween still running would have carried the value on to 0 during the extra second.
    EXPECT_FLOAT_EQ(material->getFloat("_Glitch"), partway);
    EXPECT_EQ(engine::TweenSystem::of(h.runtime()).activeCount(), 0u);
}

}  // namespace
