// The play content: every "Finishrecources/" template builds with its play components wired to its node, and
// scene "Play" holds the loader with its scene values.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/props/PropsInfo.h"
#include "play/carrying/Interactions.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayMapBuild.h"
#include "play/logic/LogicGate.h"
#include "play/settings/Settings.h"
#include "play/sources/LeverButton.h"
#include "play/sources/SignalSource.h"

namespace playtest {
namespace {

// Loads the real content and checks that the references inside it are connected. SetUp() prepares
// what loading needs: a content root, a preference store in memory, the registered component
// types, the scene loader and the default options. One test instantiates a template for nearly
// each entry of the props table, and the others load the "Play" scene and run a frame before
// looking at it. The last one also places levers from the templates in that scene and works them
// through the player's use action.
class PlayContent : public ::testing::Test {
protected:
    engine::testing::Harness h;

    void SetUp() override {
        // The source tree's content is the fallback. When the variable is set, the root is left as
        // it stands.
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        registerContentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        // The screen size comes before writeDefaults(), which stores it as the resolution options,
        // and the store must be installed before either is saved.
        engine::RenderSystem::current().headless()->setResolution(2400, 1080, true);
        play::Settings::writeDefaults();
    }
};

TEST_F(PlayContent, EveryPlacedPropHasATemplateWhoseSignalPartsShareItsNode) {
    const level::PropsTable props = level::loadPropsInfo();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(props.empty());
    for (const level::PropsID& prop : props.entries()) {
        // These four names are passed over, so no template is demanded for them.
        if (prop.Name == "_Sector" || prop.Name == "_DoorStart" || prop.Name == "_DoorExit" ||
            prop.Name == "StartPoint")
            continue;
        SCOPED_TRACE(prop.Name);
        engine::GameObject* made = engine::resources::Templates::instantiate("Finishrecources/" + prop.Name);
        ASSERT_TRUE(made);
        auto* data = made->getComponent<level::ObjDataSave>();
        using Kind = level::PropsID::OPTIONS;
        // Walls and the DefoltMex kind take no part in the signal network, so their templates must
        // not carry the link data at all.
        const bool linked = prop.opt != Kind::Wall && prop.opt != Kind::DefoltMex;
        EXPECT_EQ(data != nullptr, linked);
        if (!data) continue;
        ASSERT_TRUE(data->ThisImout);
        // The pointers are compared, not the contents. Links are made on the data's node, so a
        // gate holding another node would never see them.
        if (auto* gate = made->getComponent<play::LogicGate>()) {
            EXPECT_EQ(gate->Imput.get(), data->ThisImout.get());
        }
        if (auto* source = made->getComponent<play::SignalSource>()) {
            EXPECT_EQ(source->Imput.get(), data->ThisImout.get());
            EXPECT_EQ(source->ObjDataSave.get(), data);
        }
        // This holds both ways: each Button prop has a source, and a source on another linked kind
        // is an error.
        EXPECT_EQ(made->getComponent<play::SignalSource>() != nullptr, prop.opt == Kind::Button);
    }
}

TEST_F(PlayContent, PlaySceneHoldsTheLoaderAndItsSceneValues) {
    h.runtime().scenes().loadScene("Play");
    h.step();
    play::PlayMapBuild* loader = play::PlayMapBuild::playMapBuild.get();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->combineRoot);
    ASSERT_TRUE(loader->combining);
    // Merging another root would leave the built level unmerged, even with both references set.
    EXPECT_EQ(&loader->combining->root(), loader->combineRoot.get()) << "the built level is what is merged";
    EXPECT_TRUE(loader->exit);
    EXPECT_TRUE(loader->exit->ThisImout);
    EXPECT_TRUE(loader->StartRoom);
    EXPECT_TRUE(loader->TimeViev);
    EXPECT_TRUE(loader->DowenloadPanel);
    EXPECT_FALSE(loader->DowenloadPanel->activeSelf());
    ASSERT_TRUE(play::KillSystem::_KillSystem);
    EXPECT_TRUE(play::KillSystem::_KillSystem->FastKill);
    EXPECT_TRUE(play::KillSystem::_KillSystem->WaterKillUI);
    EXPECT_TRUE(play::Settings::settings);
}

TEST_F(PlayContent, ThePlayersUseActionPullsALeverOfTheTemplates) {
    h.runtime().scenes().loadScene("Play");
    h.step();
    play::Interactions* carrying = play::Interactions::interactions.get();
    ASSERT_TRUE(carrying);
    ASSERT_TRUE(carrying->cam);
    EXPECT_TRUE(carrying->InteractionsButton);
    EXPECT_TRUE(carrying->PortalGunAnimator);
    // Away from the scene's rooms, with nothing but the lever in front of the eye.
    carrying->transform().setPosition({500, 500, 500});
    h.step();
    const engine::Transform& eye = carrying->cam->transform();
    for (const char* kind : {"ButtonLaver1", "ButtonLaver2"}) {
        // The pivot goes 1.5 units ahead and a quarter unit down, which puts the handle right on
        // the line of sight.
        SCOPED_TRACE(kind);
        // The handle stands a quarter unit above the lever's pivot.
        const engine::Vector3 at = eye.position() + eye.forward() * 1.5f - engine::Vector3(0, 0.25f, 0);
        engine::GameObject* lever = engine::resources::Templates::instantiate(std::string("Finishrecources/") + kind,
                                                                              at, engine::Quaternion::identity());
        ASSERT_TRUE(lever);
        lever->setName(kind);  // as the map loader names what it places
        // A frame passes before the lever is used, so that it is up and running when the action
        // looks for it.
        h.step();
        auto* button = lever->getComponent<play::LeverButton>();
        // The same action switches both ways: the first press turns the lever on, the second turns
        // it off.
        carrying->InteractionsPress();
        EXPECT_TRUE(button->AktivButton);
        carrying->InteractionsPress();
        EXPECT_FALSE(button->AktivButton);
        // Both kinds are placed at the same spot, so the first must be gone before the second is
        // tried.
        engine::destroy(lever);
        h.step();
    }
}

}  // namespace
}  // namespace playtest
