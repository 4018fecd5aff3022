// Mixers kept as content: groups with their parents, exposed volumes, and sources routed to a group by name.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::LogKind;
using engine::resources::Assets;

class AudioMixerFileTest : public ::testing::Test {
protected:
    // Loading by path needs the audio types registered first. The tests named AudioMixerContent do
    // this themselves, because they use no fixture.
    void SetUp() override { engine::registerAudioTypes(); }

    engine::testing::Harness h;
};

// Loads two groups of a mixer kept in the content folder, climbs from one of them to its
// ancestors, and drives volumes by their exposed names.
TEST(AudioMixerContent, TheGameMixerRoutesVoicesUnderEffectsAndExposesMusicAndEffect) {
    engine::testing::Harness h;
    engine::testing::ContentRoot content{CELLGATE_SOURCE_DIR "/content"};
    engine::registerAudioTypes();
    auto girl = Assets::load<AudioMixerGroup>("Mixers/Main/GirlRobot");
    auto men = Assets::load<AudioMixerGroup>("Mixers/Main/MenRobot");
    ASSERT_TRUE(girl && men);
    EXPECT_EQ(&girl->audioMixer(), &men->audioMixer()) << "one mixer per name, shared by its groups";
    ASSERT_NE(girl->parent(), nullptr);
    EXPECT_EQ(girl->parent()->name(), "Voices");
    EXPECT_EQ(girl->parent()->parent()->name(), "Effects");

    AudioMixer& mixer = girl->audioMixer();
    ASSERT_TRUE(mixer.setFloat("Effect", -20.0f));
    // -20 dB is 10^(-20 / 20) = 0.1. A group's gain is multiplied by those of its ancestors, so
    // this also needs the other groups on the way to leave the level unchanged.
    EXPECT_NEAR(girl->gain(), 0.1f, 1e-6f) << "the effects volume reaches the voices";
    ASSERT_TRUE(mixer.setFloat("Music", -80.0f));
    EXPECT_EQ(mixer.findGroup("Music")->volumeDecibels(), -80.0f);
}

TEST(AudioMixerContent, ASourceTakesItsGroupFromAField) {
    engine::testing::Harness h;
    engine::testing::ContentRoot content{CELLGATE_SOURCE_DIR "/content"};
    engine::registerAudioTypes();
    const auto* type = engine::resources::ComponentTypes::find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto component = type->create();
    // The field takes an object holding an asset path: the last part names the group and the rest
    // names the mixer.
    auto status = type->fields->set(*component, "outputAudioMixerGroup",
                                    nlohmann::ordered_json::parse(R"({"asset": "Mixers/Main/MenRobot"})"));
    ASSERT_TRUE(status) << status.error();
    // component keeps the ownership; the cast gives a typed view of it, or null if the created
    // type were another.
    auto* source = dynamic_cast<engine::AudioSource*>(component.get());
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->outputAudioMixerGroup());
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "MenRobot");
}

// Each broken mixer file loads nothing and logs the entry at fault.
TEST_F(AudioMixerFileTest, ABrokenMixerLoadsNothingAndSaysWhy) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("cellgate-mixers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Mixers");
    struct Case {
        const char* file;
        const char* text;
        const char* logged;
    };
    // Each text breaks one rule, and for all but the unparsable one the message points at the key
    // or entry at fault. The parent in LateParent does exist, but further down the list; a parent
    // has to be listed before its child, which also rules out cycles.
    const Case cases[] = {
        {"NotJson", "{groups", "Audio mixer 'Mixers/NotJson' ("},
        {"UnknownKey", R"({"group": []})", "unknown key \"group\""},
        {"NoName", R"({"groups": [{"parent": "Master"}]})", "groups[0].name: expected a text"},
        {"LateParent", R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})",
         "groups[0].parent: no group of that name is listed before it"},
        {"Twice", R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1]: the group \"A\" is listed twice"},
        {"ExposedUnknown", R"({"groups": [{"name": "A"}], "exposed": {"Volume": "B"}})",
         "exposed.Volume: expected the name of a listed group"},
    };
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before the loading starts.
    for (const Case& c : cases) std::ofstream(root / "Mixers" / (std::string(c.file) + ".json")) << c.text;
    {
        // The inner scope ends the content root before its folder is removed.
        engine::testing::ContentRoot content{root};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            EXPECT_EQ(Assets::load<AudioMixer>(std::string("Mixers/") + c.file), nullptr);
            // One harness serves all the cases, so each expected text has to be particular to its
            // case, or a message from an earlier one could satisfy it.
            EXPECT_TRUE(h.logged(LogKind::Error, c.logged));
        }
        // When the mixer itself is absent, the error names the mixer and not the group asked for.
        EXPECT_EQ(Assets::load<AudioMixerGroup>("Mixers/Nowhere/A"), nullptr);
        EXPECT_TRUE(h.logged(LogKind::Error, "Audio mixer 'Mixers/Nowhere' not found"));
        std::ofstream(root / "Mixers" / "Good.json") << R"({"groups": [{"name": "A"}]})";
        EXPECT_EQ(Assets::load<AudioMixerGroup>("Mixers/Good/B"), nullptr);
        EXPECT_TRUE(h.logged(LogKind::Error, "Audio mixer group 'Mixers/Good/B': the mixer has no such group"));
        // The file lists only A: the mixer has its Master group without being told.
        EXPECT_NE(Assets::load<AudioMixerGroup>("Mixers/Good/Master"), nullptr);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
