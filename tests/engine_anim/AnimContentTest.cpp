// Animators and video players as templates carry them.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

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

// The harness is declared before the content root, so it is built first and outlives it. Tests can
// therefore load templates and read logs for their whole run.
class AnimContentTest : public ::testing::Test {
protected:
    // The animation component types are registered before any test instantiates a template that
    // uses them.
    void SetUp() override { engine::registerAnimTypes(); }

    engine::testing::Harness h;

private:
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

TEST_F(AnimContentTest, AnAnimatorTakesTheControllerItsTemplateNamesFromContent) {
    GameObject* screen = Templates::instantiate("Tests/Screen");
    ASSERT_NE(screen, nullptr);
    auto* animator = screen->getComponent<engine::Animator>();
    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->controller()->name(), "Tests/Anim/Gun");
    // Asserted rather than expected, because the lines below index up to parameter 3.
    ASSERT_EQ(animator->parameterCount(), 4u);
    EXPECT_EQ(animator->parameters()[0].name, "Kill");
    EXPECT_EQ(animator->parameters()[3].type, engine::AnimatorControllerParameterType::Trigger);
    EXPECT_FALSE(animator->getBool("Kill"));
    EXPECT_EQ(animator->getFloat("Speed"), 1.5f) << "parameters start at their defaults";
    EXPECT_EQ(animator->getInteger("Shots"), 3);
    animator->setBool("Kill", true);
    EXPECT_TRUE(animator->getBool("Kill"));
    // Compares pointers, not contents: loading the same name again must give the very controller
    // the animator holds, although a value was set on that animator in between.
    EXPECT_EQ(Assets::load<AnimatorController>("Tests/Anim/Gun"), animator->controller()) << "one per name";

    auto* player = screen->getComponent<engine::VideoPlayer>();
    EXPECT_TRUE(player->isLooping());
    EXPECT_FALSE(player->playOnAwake());
    EXPECT_FALSE(player->isPlaying()) << "it does not play on enable";
}

// Each broken controller file loads nothing and logs the entry at fault.
TEST_F(AnimContentTest, ABrokenControllerLoadsNothingAndSaysWhy) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("cellgate-animators-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Animators");
    struct Case {
        const char* file;
        const char* text;
        const char* logged;
    };
    // Each text breaks one rule, and the expected message names the place, counting entries from
    // 0: in "Twice" the second entry, parameters[1], is at fault even though its type differs. The
    // first message stops at the bracket, so the test does not depend on the parser's wording.
    const Case cases[] = {
        {"NotJson", "[", "Animator controller 'Animators/NotJson' ("},
        {"UnknownKey", R"({"params": []})", "unknown key \"params\""},
        {"NoName", R"({"parameters": [{"type": "bool"}]})", "parameters[0].name: expected a text"},
        {"BadType", R"({"parameters": [{"name": "A", "type": "colour"}]})",
         "parameters[0].type: expected \"float\", \"int\", \"bool\" or \"trigger\""},
        {"BadDefault", R"({"parameters": [{"name": "A", "type": "bool", "default": 1}]})",
         "parameters[0].default: expected true or false"},
        {"Twice", R"({"parameters": [{"name": "A", "type": "int"}, {"name": "A", "type": "bool"}]})",
         "parameters[1]: the name \"A\" is listed twice"},
    };
    // The temporary stream is closed at the end of the statement, so each file is complete on disk
    // before it is loaded.
    for (const Case& c : cases) std::ofstream(root / "Animators" / (std::string(c.file) + ".json")) << c.text;
    {
        // Lives only inside this block, so the content root is gone before its folder is deleted.
        engine::testing::ContentRoot content{root};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            EXPECT_EQ(Assets::load<AnimatorController>(std::string("Animators/") + c.file), nullptr);
            // Logs are not cleared between cases, so each expected message has to be distinct.
            EXPECT_TRUE(h.logged(LogKind::Error, c.logged));
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace
