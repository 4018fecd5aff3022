// Choosing a prop: the buttons shown for it, the ghost's template, and the barrier field's ghost and placed field.

#include <cmath>

#include <gtest/gtest.h>

#include "PlacementScene.h"
#include "editor/placement/EditorLayers.h"
#include "editor/placement/PoleControllerBuild.h"
#include "engine/physics/BoxCollider.h"

namespace placementtest {
namespace {

using engine::Vector3;

struct Buttons {
    engine::GameObject* roll;
    engine::GameObject* flySwitch;
    engine::GameObject* pitch;
    engine::GameObject* build;
    engine::GameObject* defaults;
};

Buttons wire(PlacementScene& s) {
    auto make = [&s](const char* name) {
        engine::GameObject& object = s.harness.createObject(name);
        object.setActive(false);
        return &object;
    };
    Buttons b{make("roll"), make("fly"), make("pitch"), make("build"), make("defaults")};
    s.tool->RotationLeft = b.roll;
    s.tool->UIFlyBuildAktiv = b.flySwitch;
    s.tool->UIRotUP = b.pitch;
    s.tool->build_button = b.build;
    s.tool->UIDefolt = b.defaults;
    return b;
}

TEST(Ghost, ChoosingAPropShowsTheButtonsItsFlagsAskFor) {
    struct Case {
        const char* prop;
        bool roll, flySwitch, pitch;
    };
    for (Case c :
         {Case{"Button1", true, false, false}, Case{"AND", true, true, false}, Case{"Fog", false, false, true}}) {
        SCOPED_TRACE(c.prop);
        PlacementScene s;
        const Buttons b = wire(s);
        const int settingLayer = static_cast<int>(editor::EditorLayers::mask(editor::EditorLayers::kMechanismSetting));
        // The layer has to be visible beforehand, or the zero expected after choosing would say
        // nothing about the tool.
        ASSERT_NE(s.camera->cullingMask() & settingLayer, 0);
        s.choose(c.prop);
        ASSERT_TRUE(s.tool->target);
        EXPECT_EQ(b.roll->activeSelf(), c.roll);
        EXPECT_EQ(b.flySwitch->activeSelf(), c.flySwitch);
        EXPECT_EQ(b.pitch->activeSelf(), c.pitch);
        EXPECT_TRUE(b.build->activeSelf());
        EXPECT_EQ(s.camera->cullingMask() & settingLayer, 0) << "handles are hidden while a ghost is out";
        EXPECT_EQ(s.tool->ugolFlyX, 90);

        // Taking the ghost away must undo what choosing did: the prop is forgotten, the default
        // buttons come up and the handles are drawn again.
        s.tool->DestroyPreview();
        s.physicsStep();
        EXPECT_FALSE(s.tool->target);
        EXPECT_FALSE(s.tool->PropsID);
        EXPECT_TRUE(b.defaults->activeSelf());
        EXPECT_NE(s.camera->cullingMask() & settingLayer, 0);
    }
}

TEST(Ghost, APropWithoutAGhostTemplateGivesNoGhostAndPlacesNothing) {
    PlacementScene s;
    s.room();
    // A copy of a real entry with just the name changed, so the missing template is what stops the
    // ghost. It goes to LoadPreview directly because choose looks names up in the prop list and
    // would fail there.
    level::PropsID missing = *s.saver->Props.findByName("Button1");
    missing.Name = "NoSuchProp";
    s.tool->LoadPreview(missing);
    s.aim({0.5f, 0, 0.5f}, {90, 0, 0});
    EXPECT_FALSE(s.tool->target);
    s.tool->bild();
    EXPECT_TRUE(s.named("NoSuchProp").empty());
}

TEST(Ghost, TheBarrierFieldReachesTheFaceBehindItsEmitter) {
    PlacementScene s;
    s.room();
    s.choose("BarrierField");
    // From the origin with no turn the camera looks along +Z, so the emitter lands on the wall at
    // z = 2.
    s.aim({0, 0, 0}, {0, 0, 0});
    s.physicsStep();
    editor::BuildingPreview& ghost = *s.tool->target;
    // The emitter stands on the wall at z = 2; its field runs to the wall at z = -2 (surface at -1.99).
    const float d = 1.8f + 1.99f;
    ASSERT_EQ(ghost.triggers.size(), 1u);
    // With d = 1.8 + 1.99 = 3.79 the trigger's centre is at -0.15 - 1.895 - 0.1 = -2.145 and its
    // length is 0.25 + 3.79 = 4.04.
    EXPECT_NEAR(ghost.triggers[0].transform_trigger.z, -0.15f - d / 2 - 0.1f, 1e-3f);
    EXPECT_NEAR(ghost.triggers[0].scale_trigger.z, 0.25f + d, 1e-3f);
    auto* pole = ghost.getComponent<editor::PoleControllerBuild>();
    ASSERT_TRUE(pole && pole->EndBorder && pole->LR);
    // Both end points stop short of the far surface, on the room's side: the border at z = -1.855
    // and the line's second point at z = -1.79. These are world positions, unlike the trigger
    // numbers above.
    EXPECT_TRUE(near({0, 0, -1.99f + 0.135f}, pole->EndBorder->position()));
    EXPECT_TRUE(near({0, 0, -1.99f + 0.2f}, pole->LR->getPosition(1)));
    EXPECT_TRUE(ghost.vspomogatel) << "the field's whole length is free";

    s.tool->bild();
    s.physicsStep();
    ASSERT_EQ(s.named("BarrierField").size(), 1u);
    auto* field = s.named("BarrierField")[0]->getComponent<engine::BoxCollider>();
    ASSERT_NE(field, nullptr);
    // The placed collider differs from the ghost's trigger: its centre is at -2.045 and its length
    // is 3.49, so on its own z axis it runs from -0.3 to -3.79, which is the full distance d.
    EXPECT_NEAR(field->center().z, -0.15f - d / 2, 1e-3f);
    EXPECT_NEAR(std::fabs(field->size().z), d - 0.3f, 1e-3f) << "a negative size counts as positive";
}

}  // namespace
}  // namespace placementtest
