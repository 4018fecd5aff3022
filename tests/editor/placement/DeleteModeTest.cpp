// Delete mode and the ghost's blocker look: what the centre of the view selects, how it is highlighted, what the
// delete button leaves, and when recoloured objects get their own look back.

#include <gtest/gtest.h>

#include "PlacementScene.h"
#include "editor/placement/BuildingPreview.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace placementtest {
namespace {

using engine::Vector3;

constexpr Vector3 kDown{90, 0, 0};

std::vector<engine::Renderer*> renderersOf(engine::GameObject& object) {
    return object.getComponentsInChildren<engine::Renderer>(true);
}

// True only if each renderer, hidden ones included, has the selection shader in the delete colour.
// One part with another look or without a material is enough for false.
bool highlighted(engine::GameObject& object) {
    for (engine::Renderer* renderer : renderersOf(object)) {
        const auto material = renderer->sharedMaterial();
        if (!material || material->shaderName() != "Custom/Selection" ||
            material->getColor("_Color0") != editor::Building::kDeleteHighlight)
            return false;
    }
    // Without this an object that has no renderers would count as highlighted, because the loop
    // finds nothing to reject.
    return !renderersOf(object).empty();
}

// Places the prop where the camera looks down from `where` and drops the ghost.
engine::GameObject* placeDown(PlacementScene& s, const char* prop, Vector3 where) {
    s.choose(prop);
    s.aim(where, kDown);
    // Stepping physics between aiming and building gives the ghost its contacts at the new spot
    // before bild() runs. The step at the end does the same for the placed object, so that later
    // aims can hit it.
    s.physicsStep();
    s.tool->bild();
    s.tool->DestroyPreview();
    s.physicsStep();
    // Read after the ghost is gone: perent refers to the object that was built, not to the
    // preview.
    return s.tool->perent.get();
}

TEST(DeleteMode, APlainFaceSelectsTheWholeSectorAndTheButtonRemovesIt) {
    PlacementScene s;
    engine::GameObject& room = s.room();
    s.aim({0, 0, 0}, {0, 0, 0});
    // DeletOFF() enters delete mode and DeletON() leaves it, the reverse of what the names
    // suggest.
    s.tool->DeletOFF();
    EXPECT_EQ(s.tool->destroi.get(), &room);
    EXPECT_FALSE(s.tool->destroiZamena);
    EXPECT_TRUE(highlighted(room));
    EXPECT_EQ(s.tool->MehanizmViev, 0) << "settings handles are out of reach in delete mode";

    // From height 50 looking up nothing is hit, and the last target stays selected, so the delete
    // call below still removes the room.
    s.aim({0, 50, 0}, {270, 0, 0});
    EXPECT_EQ(s.tool->destroi.get(), &room) << "aiming at nothing keeps the target";
    s.tool->sectordistroi();
    EXPECT_FALSE(room.isAlive());
    EXPECT_FALSE(s.tool->destroi);
}

TEST(DeleteMode, ARemovableFaceBecomesAPlainWallAtItsOwnPose) {
    PlacementScene s;
    engine::GameObject& room = s.room();
    placeDown(s, "_water", {0.5f, 0, 0.5f});
    engine::GameObject* water = s.faceAt(room, {0, -2, 0});
    ASSERT_NE(water, nullptr);
    ASSERT_EQ(water->name(), "_water");

    // A turning prop stays chosen, its ghost turned and standing elsewhere.
    s.choose("Button1");
    // The ghost is turned and later moved away from the face's centre, so a wall built with the
    // ghost's pose would fail the checks on place and angles below.
    s.tool->TargetRotationleft();
    s.tool->DeletOFF();
    s.aim({1, 0, 1}, kDown);
    // The two targets exclude each other: a replaceable face sets destroiZamena and leaves destroi
    // empty, which tells the delete button to swap the face and not remove the sector.
    EXPECT_EQ(s.tool->destroiZamena.get(), water);
    EXPECT_FALSE(s.tool->destroi);
    EXPECT_TRUE(highlighted(*water));
    for (engine::GameObject* face : {s.faceAt(room, {0, 2, 0}), s.faceAt(room, {0, 0, 2})})
        EXPECT_FALSE(highlighted(*face)) << "only the face is selected";

    s.tool->sectordistroi();
    s.physicsStep();
    engine::GameObject* wall = s.faceAt(room, {0, -2, 0});
    ASSERT_NE(wall, nullptr) << "the plain wall takes the face's place, not the ghost's";
    EXPECT_EQ(wall->name(), "_wallBlack1");
    EXPECT_TRUE(near({90, 0, 0}, wall->transform().localEulerAngles()));
    // A sector keeps its six faces: the wall replaces the water and is not added beside it.
    EXPECT_EQ(room.transform().childCount(), 6u);
    EXPECT_EQ(s.tool->destroi.get(), &room) << "aimed at, the plain wall now selects its sector";
}

TEST(DeleteMode, ATaggedPartIsHighlightedAloneAndItsWholeObjectIsRemoved) {
    PlacementScene s;
    s.room();
    s.choose("Trigger");
    s.aim({0.5f, 0, 0.5f}, kDown);
    s.physicsStep();
    s.tool->bild();
    // A second call at the same spot, with no step in between, must not build a second trigger;
    // the count below stays at one.
    s.tool->bild();
    s.physicsStep();
    ASSERT_EQ(s.named("Trigger").size(), 1u);
    engine::GameObject& trigger = *s.named("Trigger")[0];
    engine::GameObject& volume = trigger.transform().find("Volume")->gameObject();
    ASSERT_EQ(volume.tag(), "deletobj");

    s.tool->DeletOFF();
    s.aim({0.5f, 0, 0.5f}, kDown);
    // destroi_obj is the tagged part that was hit and takes the highlight, while destroi is the
    // object it belongs to and is what gets removed.
    EXPECT_EQ(s.tool->destroi_obj.get(), &volume);
    EXPECT_EQ(s.tool->destroi.get(), &trigger);
    EXPECT_TRUE(highlighted(volume));
    EXPECT_FALSE(highlighted(trigger.transform().find("Body")->gameObject()));

    s.tool->DeletON();
    EXPECT_FALSE(highlighted(volume)) << "leaving delete mode gives the look back";
    EXPECT_EQ(s.tool->destroi.get(), &trigger) << "the target stays set";
    EXPECT_NE(s.tool->MehanizmViev, 0);
}

TEST(DeleteMode, ABlockerGetsItsOwnLookBackInTheStepItLeavesTheGhost) {
    PlacementScene s;
    s.room();
    engine::GameObject* cube = placeDown(s, "Cube", {-1, 0, -1});
    ASSERT_NE(cube, nullptr);
    engine::Renderer& body = *renderersOf(*cube).front();
    // The material is remembered before a ghost touches the cube, so the later comparisons are
    // with its real look.
    const auto own = body.sharedMaterial();

    s.choose("Cube");
    s.aim({-1, 0, -1}, kDown);
    // The new ghost stands exactly where the first cube was placed, so the two overlap and the
    // ghost is blocked.
    s.physicsStep();
    editor::BuildingPreview& ghost = *s.tool->target;
    EXPECT_FALSE(ghost.vspomogatel);
    EXPECT_EQ(body.sharedMaterial(), ghost.mat_viev) << "the blocker shows the blocked look";
    ASSERT_EQ(ghost.old_triggerids.size(), 1u);
    const auto tint = renderersOf(ghost.gameObject()).front()->sharedMaterial()->getColor("_Color0");
    // Compared as Color32 because lockColor has that form, while the material returns its colour
    // in another.
    EXPECT_EQ(engine::Color32(tint), ghost.lockColor);

    // No physicsStep() call follows this aim, unlike the one above: the blocker must have its look
    // back by the time aim() returns.
    s.aim({1, 0, 1}, kDown);
    EXPECT_EQ(body.sharedMaterial(), own) << "in the same step";
    EXPECT_TRUE(ghost.old_triggerids.empty());
    EXPECT_TRUE(ghost.vspomogatel);
    const auto freed = renderersOf(ghost.gameObject()).front()->sharedMaterial();
    EXPECT_EQ(engine::Color32(freed->getColor("_Color0")), ghost.unlockColor);
    EXPECT_EQ(freed->renderQueue(), 3000);

    s.aim({-1, 0, -1}, kDown);
    ASSERT_EQ(body.sharedMaterial(), ghost.mat_viev);
    // The ghost is dropped while still blocked, so the look has to be restored by the drop itself
    // and not by the ghost moving away.
    s.tool->DestroyPreview();
    EXPECT_EQ(body.sharedMaterial(), own) << "dropping the ghost gives the look back too";
}

}  // namespace
}  // namespace placementtest
