// A map built with the placement tool, saved, loaded into a fresh editor scene and saved again gives the same texts.

#include <gtest/gtest.h>

#include "PlacementScene.h"
#include "level/mechanisms/ObjDataSave.h"

namespace placementtest {
namespace {

using engine::Vector3;

constexpr Vector3 kDown{90, 0, 0};

// Places one prop from start to finish. After the aim's own step a second one runs, and then
// vspomogatel must report that the ghost fits. The ghost is taken away before the next prop is
// chosen.
void placeAt(PlacementScene& s, const char* prop, Vector3 camera, Vector3 euler) {
    s.choose(prop);
    s.aim(camera, euler);
    s.physicsStep();
    ASSERT_TRUE(s.tool->target->vspomogatel) << prop;
    s.tool->bild();
    s.tool->DestroyPreview();
    s.physicsStep();
}

TEST(EditingRoundTrip, ARoomWithALinkedButtonSavesLoadsAndSavesToTheSameText) {
    std::string first;
    {
        PlacementScene s;
        s.room();
        // A long row of rooms, each added by the tool on the far wall of the last one.
        s.choose("_Sector");
        // Room i + 1 goes on the +X wall of room i, so the camera must already stand in the room
        // placed on the pass before: for i = 1 it is at x = 4.2, inside the room centred at 4. The
        // last centre is 4 * 60 = 240, which is why the exit door below is aimed at from x =
        // 240.5.
        for (int i = 0; i < 60; ++i) {
            s.aim({4.0f * static_cast<float>(i) + 0.2f, 0.3f, 0.1f}, {0, 90, 0});
            s.physicsStep();
            ASSERT_TRUE(s.tool->target->vspomogatel) << i;
            s.tool->bild();
        }
        s.tool->DestroyPreview();
        s.physicsStep();
        ASSERT_EQ(s.named("_Sector").size(), 61u);
        placeAt(s, "StartPoint", {0.5f, 0, 0.5f}, kDown);
        placeAt(s, "_DoorExit", {240.5f, 0, 0}, {0, 0, 0});
        placeAt(s, "_water", {4.5f, 0, 0.5f}, kDown);
        placeAt(s, "AND", {-1, 0, -1}, kDown);
        for (int i = 0; i < 20; ++i) placeAt(s, "Button1", {4.0f * static_cast<float>(i) + 1, 0, -1}, kDown);
        auto* gate = s.named("AND")[0]->getComponent<level::ObjDataSave>();
        for (engine::GameObject* button : s.named("Button1")) {
            // The link goes straight into the button's data, with no settings panel involved. Its
            // fields get distinct values, so a lost or swapped one would change the text.
            level::SaveDataLayer link;
            link.ID = gate->ID_Mexanizm;
            link.Outp = 1;
            link.F_P = {"0.5", "0", "-1.25"};
            link.F_N = {0, 90, 0};
            button->getComponent<level::ObjDataSave>()->A.B.push_back(link);
        }
        s.saver->saveFast();
        first = s.store.getString(s.keys.Save);
        EXPECT_EQ(s.store.getInt(s.keys.ExitEndStart, -1), 1);
    }
    // Guards the comparison below: two nearly empty texts would match without proving anything.
    ASSERT_GT(first.size(), 20000u);
    // This scene has its own memory store, so the text is all that passes over from the first one.
    PlacementScene fresh(first);
    ASSERT_EQ(fresh.named("Button1").size(), 20u);
    fresh.saver->saveFast();
    EXPECT_EQ(fresh.store.getString(fresh.keys.Save), first);
    // The default of -1 tells a key that was not written from the expected 1.
    EXPECT_EQ(fresh.store.getInt(fresh.keys.ExitEndStart, -1), 1);
}

}  // namespace
}  // namespace placementtest
