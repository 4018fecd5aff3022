/*
 * Checks how RemoveSektor joins faces that lie on one spot: a face that wakes there and finds a
 * partner hides itself and the partner, each refers to the other through sektorinfo, and the one
 * left behind shows again when its partner goes. Tests of single rules build bare faces with
 * makeFace in a Harness. The others place whole sectors in an EditorScene, where the saved map can
 * be checked too. Destruction is followed by a step before its effects are read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorScene.h"
#include "engine/core/Runtime.h"
#include "engine/json/Record.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "level/joining/RemoveSektor.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using level::RemoveSektor;
using leveltest::EditorScene;

// Dereferences without a check, so the face must carry a RemoveSektor; one made with joins set to
// false must not be passed in.
RemoveSektor& joiningOf(GameObject& face) { return *face.getComponent<RemoveSektor>(); }
GameObject& childOf(GameObject& sector, std::size_t index) { return sector.transform().getChild(index)->gameObject(); }

// A 4 x 4 face in the XY plane at `position`, built in one batch so that it pairs as a template's face does.
struct FaceSpec {
    Vector3 position;
    std::string tag = "SectorChild";
    bool shownBefore = true;  // its renderer's state before it wakes
    bool joins = true;        // carries a RemoveSektor
};

GameObject& makeFace(engine::testing::Harness& h, const FaceSpec& spec) {
    // Holds back waking until the function returns, by either return. By then the size, the
    // enabled states, MeshRenderers and TegTarget are all set, and the face looks for partners
    // with its final values.
    engine::Runtime::ActivationBatch batch(h.runtime());
    GameObject& face = h.createObject("_wallBlack1");
    face.setTag(spec.tag);
    face.transform().setPosition(spec.position);
    face.addComponent<engine::BoxCollider>().setSize({4, 4, 0.02f});
    auto& renderer = face.addComponent<engine::MeshRenderer>();
    if (!spec.shownBefore) {
        // Both go off together, since shown() expects the collider and the renderer to agree.
        renderer.setEnabled(false);
        face.getComponent<engine::BoxCollider>()->setEnabled(false);
    }
    if (!spec.joins) return face;
    auto& joining = face.addComponent<RemoveSektor>();
    joining.MeshRenderers = {&renderer};
    joining.TegTarget = {"SectorChild"};
    return face;
}

bool shown(GameObject& face) {
    const bool renderer = face.getComponent<engine::MeshRenderer>()->enabled();
    EXPECT_EQ(face.getComponent<engine::BoxCollider>()->enabled(), renderer) << "collider and renderer go together";
    return renderer;
}

TEST(WallJoining, BackToBackSectorsHideTheSharedFacesNameEachOtherAndSaveThemAsZero) {
    EditorScene scene(EditorScene::Source::Content);
    scene.start();
    // A sector is 4 wide, so west's +X face at 0 + 2 and east's -X face at 4 - 2 both land on x =
    // 2.
    GameObject& west = scene.place("_Sector", {0, 0, 0});
    GameObject& east = scene.place("_Sector", {4, 0, 0});
    GameObject& westWall = childOf(west, 3);  // +X
    GameObject& eastWall = childOf(east, 5);  // -X
    EXPECT_EQ(joiningOf(westWall).sektorinfo.get(), &joiningOf(eastWall));
    EXPECT_EQ(joiningOf(eastWall).sektorinfo.get(), &joiningOf(westWall));
    for (GameObject* sector : {&west, &east}) {
        for (std::size_t face = 0; face < 6; ++face) {
            GameObject& made = childOf(*sector, face);
            const bool shared = &made == &westWall || &made == &eastWall;
            EXPECT_EQ(joiningOf(made).shown(), !shared) << sector->transform().position().x << " face " << face;
            // The component's own answer is not enough: the renderer that draws the face sits on
            // its "Surface" child and has to follow it.
            EXPECT_EQ(made.transform().find("Surface")->gameObject().getComponent<engine::MeshRenderer>()->enabled(),
                      !shared);
        }
    }

    scene.saver->saveFast();
    auto map = engine::json::read<level::SaveDataJSON>(scene.mapText());
    ASSERT_TRUE(map) << map.error();
    ASSERT_EQ(map.value().SaveDataWall.size(), 2u);
    const auto& westRecords = map.value().SaveDataWall[0].W;
    const auto& eastRecords = map.value().SaveDataWall[1].W;
    // Child n of a sector is record n + 1, so faces 3 and 5 are records 4 and 6. The last D field
    // is "0" for a hidden face and "1" for a shown one; record 1 is a face that the sectors do not
    // share.
    EXPECT_EQ(westRecords[4].D.back(), "0");
    EXPECT_EQ(eastRecords[6].D.back(), "0");
    EXPECT_EQ(westRecords[1].D.back(), "1");
    EXPECT_EQ(eastRecords[1].D.back(), "1");
}

TEST(WallJoining, DeletingOneSectorShowsTheFaceItHid) {
    EditorScene scene(EditorScene::Source::Content);
    scene.start();
    GameObject& west = scene.place("_Sector", {0, 0, 0});
    GameObject& east = scene.place("_Sector", {4, 0, 0});
    scene.remove(east);
    scene.harness.step();
    GameObject& westWall = childOf(west, 3);
    EXPECT_TRUE(joiningOf(westWall).shown());
    EXPECT_FALSE(joiningOf(westWall).sektorinfo);
    EXPECT_TRUE(joiningOf(westWall).partners().empty());
}

// What a face that wakes on a spot already taken does, by what it finds there.
TEST(WallJoining, AFaceKeepsItsStateUnlessItFindsAJoiningFaceOfATargetTag) {
    struct Case {
        const char* name;
        FaceSpec there;       // already on the spot
        bool newShownBefore;  // the new face's state before it wakes
        bool newShownAfter;
        bool paired;
    };
    // The two cases that start hidden differ in what they find: a foreign tag on the spot leaves
    // the face hidden, while an empty spot makes it show. The faces at z = 50 are out of reach of
    // the new face at the origin.
    const Case cases[] = {
        {"nothing else: a shown face stays shown", {{0, 0, 50}}, true, true, false},
        {"a joining face of a target tag pairs", {{0, 0, 0}}, true, false, true},
        {"a foreign tag leaves a shown face shown", {{0, 0, 0}, "Decor"}, true, true, false},
        {"a foreign tag leaves a hidden face hidden", {{0, 0, 0}, "Decor"}, false, false, false},
        {"a target tag without joining pairs with nothing", {{0, 0, 0}, "SectorChild", true, false}, true, true, false},
        {"a hidden face finding nothing shows", {{0, 0, 50}}, false, true, false},
    };
    for (const Case& c : cases) {
        engine::testing::Harness h;
        GameObject& there = makeFace(h, c.there);
        GameObject& arrived = makeFace(h, {{0, 0, 0}, "SectorChild", c.newShownBefore});
        EXPECT_EQ(shown(arrived), c.newShownAfter) << c.name;
        EXPECT_EQ(static_cast<bool>(joiningOf(arrived).sektorinfo), c.paired) << c.name;
        // The other face is asked for its partner only here, because in the case without joining
        // it has no RemoveSektor to ask.
        if (c.paired) {
            EXPECT_FALSE(shown(there)) << c.name;
            EXPECT_EQ(joiningOf(there).sektorinfo.get(), &joiningOf(arrived)) << c.name;
        }
    }
}

TEST(WallJoining, AHiddenFaceWhosePartnerIsDestroyedShowsAgainOrPairsWithTheNextFaceThere) {
    for (const bool third : {false, true}) {
        engine::testing::Harness h;
        GameObject& first = makeFace(h, {{0, 0, 0}});
        GameObject& second = makeFace(h, {{0, 0, 0}});
        GameObject* waiting = third ? &makeFace(h, {{0, 0, 0}}) : nullptr;
        if (waiting) {
            EXPECT_TRUE(shown(*waiting)) << "the pair's colliders are off, so the third finds no partner";
        }
        h.runtime().destroy(&second);
        h.step();
        // Alone, the first face shows again. With a third face waiting it finds that one in the
        // same step, and both end up hidden.
        EXPECT_EQ(shown(first), !third);
        if (!waiting) continue;
        EXPECT_FALSE(shown(*waiting));
        EXPECT_EQ(joiningOf(first).sektorinfo.get(), &joiningOf(*waiting));
        EXPECT_EQ(joiningOf(*waiting).sektorinfo.get(), &joiningOf(first));
    }
}

// A face whose probe touches two faces pairs with both; the first of them would otherwise keep a stale partner.
TEST(WallJoining, EveryPartnerOfAFaceIsToldWhenItGoesOnceOnly) {
    engine::testing::Harness h;
    // Two faces 3 apart in one plane, both covering the origin but not each other's pivot.
    GameObject& left = makeFace(h, {{-1.5f, 0, 0}});
    GameObject& right = makeFace(h, {{1.5f, 0, 0}});
    // Left spans x from -3.5 to 0.5 and right from -0.5 to 3.5. Each contains 0, where middle will
    // stand, but left's pivot at -1.5 and right's at 1.5 lie outside the other face, so the two
    // have not paired.
    ASSERT_TRUE(shown(left) && shown(right));
    GameObject& middle = makeFace(h, {{0, 0, 0}});
    EXPECT_EQ(joiningOf(middle).sektorinfo.get(), &joiningOf(right)) << "the last one found stays";
    // sektorinfo has room for one partner, so partners() is what lets middle release left as well
    // as right.
    EXPECT_EQ(joiningOf(middle).partners().size(), 2u);
    EXPECT_FALSE(shown(left) || shown(right) || shown(middle));

    // Deactivating is enough to release the partners, and it takes effect at once: no step comes
    // before the checks.
    middle.setActive(false);
    EXPECT_TRUE(shown(left));
    EXPECT_TRUE(shown(right));
    EXPECT_FALSE(joiningOf(left).sektorinfo);
    EXPECT_FALSE(joiningOf(right).sektorinfo);

    // A face of the pair-to-be arrives at left's spot; destroying the already disabled middle tells nobody again.
    GameObject& cover = makeFace(h, {{-1.5f, 0, 0}});
    ASSERT_EQ(joiningOf(left).sektorinfo.get(), &joiningOf(cover));
    h.runtime().destroy(&middle);
    h.step();
    // Had middle told its old partners again, left would have dropped cover and shown itself.
    // Right stays shown because cover spans x from -3.5 to 0.5 and does not reach right's pivot.
    EXPECT_FALSE(shown(left));
    EXPECT_EQ(joiningOf(left).sektorinfo.get(), &joiningOf(cover));
    EXPECT_TRUE(shown(right));
}

TEST(WallJoining, ReplacementFaceArrivesAfterTheDelayNamedAndPaired) {
    EditorScene scene(EditorScene::Source::Content);
    scene.start();
    GameObject& sector = scene.place("_Sector", {0, 0, 0});
    GameObject& wall = childOf(sector, 2);
    joiningOf(wall).startCoroutine(joiningOf(wall).removesektor_zamena(
        wall.transform().position(), wall.transform().rotation(), &sector.transform(), "Patch", {1, 2, 3}));
    // No patch after 0.15 s and one after 0.25 s places the delay between those two times. The
    // wall must stay shown meanwhile, or there would be a hole until the replacement arrives.
    scene.harness.runFor(0.15f, 0.05f);
    EXPECT_EQ(sector.transform().find("Patch"), nullptr);
    EXPECT_TRUE(joiningOf(wall).shown());
    scene.harness.runFor(0.1f, 0.05f);
    engine::Transform* patch = sector.transform().find("Patch");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->position(), wall.transform().position());
    RemoveSektor& made = joiningOf(patch->gameObject());
    EXPECT_EQ(made.sektorinfo.get(), &joiningOf(wall));
    EXPECT_EQ(joiningOf(wall).sektorinfo.get(), &made);
    EXPECT_FALSE(made.shown());
    EXPECT_FALSE(joiningOf(wall).shown());
}

// After any sector is deleted, the faces are as a fresh load of the saved map makes them.
TEST(WallJoining, AfterEachDeletionTheFacesAreThoseOfAReloadOfTheSavedMap) {
    struct Layout {
        const char* name;
        std::vector<Vector3> sectors;
    };
    // Every sector of a layout is deleted in a run of its own, which makes 2 + 3 + 3 + 3 + 4 = 15
    // runs. In the layout with two sectors at x = 4, three faces meet at x = 2, so a deletion can
    // leave a face that must find a new partner.
    const Layout layouts[] = {
        {"two side by side", {{0, 0, 0}, {4, 0, 0}}},
        {"three in a row", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}},
        {"an L of three", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}},
        {"three faces on one spot", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}}},
        {"four around a corner", {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}}},
    };
    for (const Layout& layout : layouts)
        for (std::size_t deleted = 0; deleted < layout.sectors.size(); ++deleted) {
            std::string map;
            {
                // The inner scope ends this scene before the second one is built, so only the map
                // text passes between them.
                EditorScene scene(EditorScene::Source::Content);
                scene.start();
                std::vector<GameObject*> sectors;
                for (Vector3 position : layout.sectors) sectors.push_back(&scene.place("_Sector", position));
                scene.remove(*sectors[deleted]);
                // Lets the deletion and the neighbours' reaction to it finish before the map is
                // saved.
                scene.harness.step();
                scene.saver->saveFast();
                map = scene.mapText();
            }
            EditorScene reloaded(EditorScene::Source::Content);
            // The map has to be in the store before start() for the scene to come up with it.
            reloaded.store.setString(reloaded.keys.Save, map);
            reloaded.start();
            reloaded.saver->saveFast();
            // Equal text means that each face's saved shown flag matches too, whether it came from
            // a deletion or from a load.
            EXPECT_EQ(reloaded.mapText(), map) << layout.name << ", sector " << deleted << " deleted";
        }
}

}  // namespace
