// Animators and video players as templates carry them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AnimatorController;
using engine::GameObject;
using engine::LogKind;
using engine::resources::Assets;
using engine::resources::Templates;

// Members are built before SetUp runs, so the harness and the content folder are both in place
// when the anim types are registered. Members are destroyed in reverse order, so the content root
// goes before the harness.
class AnimContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerAnimTypes();
    }

    engine::testing::Harness h;

private:
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

TEST_F(AnimContentTest, AnAnimatorTakesTheControllerItsTemplateNamesFromTheControllerLoader) {
    // The failure below depends on no controller loader being registered yet. Without one the
    // whole template is refused: the result is null, not a screen whose animator has no
    // controller.
    ASSERT_FALSE(Assets::hasLoader<AnimatorController>());
    EXPECT_EQ(Templates::instantiate("Tests/Screen"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "component 'Animator': controller: no loader is registered for this asset "
                                         "type"));

    // A stand-in for the module that keeps controllers as content.
    Assets::setLoader<AnimatorController>([](std::string_view name) {
        // The controller takes the requested name, so the name check further down shows which
        // asset the template asked for. Its one parameter accounts for the count of 1.
        auto controller = std::make_shared<AnimatorController>(std::string(name));
        controller->addParameter({"Kill", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
        return controller;
    });
    GameObject* screen = Templates::instantiate("Tests/Screen");
    ASSERT_NE(screen, nullptr);
    auto* animator = screen->getComponent<engine::Animator>();
    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->controller()->name(), "Tests/Anim/Gun");
    EXPECT_EQ(animator->parameterCount(), 1u);
    animator->setBool("Kill", true);
    EXPECT_TRUE(animator->getBool("Kill"));

    auto* player = screen->getComponent<engine::VideoPlayer>();
    // Looping is on and play-on-awake is off, so instantiating the template must leave the player
    // idle.
    EXPECT_TRUE(player->isLooping());
    EXPECT_FALSE(player->playOnAwake());
    EXPECT_FALSE(player->isPlaying()) << "it does not play on enable";
}

}  // namespace
