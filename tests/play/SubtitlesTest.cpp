// The subtitle player: lines typed one character at a time under the speaker's name, voiced lines paced by their
// clip and routed to their voice's mixer group, complete lines faded out and removed once.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "play/dialog/SubTitr.h"

namespace {

using engine::GameObject;
using play::SubTitr;

// Builds the subtitle player with a line template, a container and two voice groups, then feeds
// its queue and samples the result in simulated time. The player clones the template for a queued
// line, types into the clone, takes the finished entry off the queue and leaves the clone to fade
// out. Sampling moments are chosen to fall between the player's own steps, so changing a period or
// a step length means working these times out again.
class SubtitlesTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::create("Voices");
    engine::Transform* container = nullptr;
    SubTitr* player = nullptr;

    void SetUp() override {
        // Each shown line is a clone of the template, made through the registered component types.
        engine::registerUiTypes();
        engine::registerAnimTypes();
        engine::registerAudioTypes();
        GameObject& root = h.createObject("Subtitles");
        // The root stays inactive until its fields are filled, so the player does not start with a
        // missing template, container or audio source.
        root.setActive(false);
        GameObject& line = h.createObject("Line", &root.transform());
        line.setActive(false);
        auto& text = line.addComponent<engine::Text>();
        auto controller = std::make_shared<engine::AnimatorController>("Line");
        // The fade is requested through this bool. The clones share the controller, so the
        // parameter has to exist here for the player to set it and for the test to read it.
        controller->addParameter({"distroi", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
        line.addComponent<engine::Animator>().setController(controller);
        container = &h.createObject("Lines", &root.transform()).transform();
        player = &root.addComponent<SubTitr>();
        player->subTitrViev = &text;
        player->container = container;
        player->audioSource = &root.addComponent<engine::AudioSource>();
        player->GirlRobot = mixer->addGroup("GirlRobot");
        player->MenRobot = mixer->addGroup("MenRobot");
        root.setActive(true);
    }

    // Zero seconds leaves the clip null, which makes an unvoiced line. Otherwise the clip is mono
    // at 1000 samples a second, so 4 s become 4000 silent samples.
    void queue(std::string name, std::string text, int voice = 0, float clipSeconds = 0.0f) {
        engine::AudioClipRef clip;
        if (clipSeconds > 0.0f)
            clip = std::make_shared<engine::AudioClip>(
                "voice", 1, 1000, std::vector<float>(static_cast<std::size_t>(clipSeconds * 1000)));
        player->saveAllDialog.push_back({std::move(name), std::move(text), voice, clip});
    }
    std::string shown() const { return player->dialogVievSpawn ? player->dialogVievSpawn->text : "<none>"; }
    std::size_t linesOnScreen() const { return container->childCount(); }
};

TEST_F(SubtitlesTest, AnUnvoicedLineTypesEveryPointFifteenSecondsUnderItsSpeaker) {
    queue("Ada", "héllo");
    h.step(0.01f);  // the line starts
    // The speaker's name is not shown yet; it arrives together with the first typed character.
    EXPECT_EQ(shown(), "");
    h.runFor(0.07f, 0.01f);  // sample between typing steps
    // The é takes two bytes in UTF-8, so typing byte by byte would show a broken character and
    // shift the later samples.
    const char* typed[] = {"Ada : h", "Ada : hé", "Ada : hél", "Ada : héll", "Ada : héllo"};
    for (const char* text : typed) {
        // One full period per pass keeps the sample about 0.07 s after one character and 0.08 s
        // before the next, so a frame of rounding does not change the result.
        h.runFor(0.15f, 0.01f);
        EXPECT_EQ(shown(), text);
    }
    EXPECT_EQ(linesOnScreen(), 1u);
    ASSERT_EQ(container->getChild(0), &player->dialogVievSpawn->transform());
}

TEST_F(SubtitlesTest, AnEmptySpeakerShowsOnlyTheTypedText) {
    queue("", "ok");
    h.runFor(0.35f, 0.01f);
    EXPECT_EQ(shown(), "ok");
}

TEST_F(SubtitlesTest, AVoicedLineTypesAtItsClipsPaceThroughItsVoiceGroupAndTheNextLineKeepsThatPace) {
    // Twenty characters over a 4 s clip make about 0.2 s a character.
    queue("Bot", "twenty characters!!!", 1, 4.0f);
    queue("", "abcd");
    h.step(0.01f);
    ASSERT_TRUE(player->audioSource->outputAudioMixerGroup());
    EXPECT_EQ(player->audioSource->outputAudioMixerGroup()->name(), "GirlRobot");
    EXPECT_TRUE(player->audioSource->isPlaying());
    h.runFor(1.0f, 0.01f);
    EXPECT_NEAR(player->textCount, 5, 1) << "one character every 0.2 s";
    h.runFor(2.9f, 0.01f);
    EXPECT_EQ(shown(), "Bot : twenty characters!!!") << "typed within the 4 s clip";
    h.runFor(0.2f, 0.01f);  // the next line starts at 4 s
    EXPECT_EQ(player->dialogSelection, "abcd");
    EXPECT_EQ(player->textCount, 0);
    // This is about 0.5 s into the second line: two periods of 0.2 s have passed, where 0.15 s
    // would have fitted three.
    h.runFor(0.4f, 0.01f);
    EXPECT_EQ(player->textCount, 2) << "an unvoiced line keeps the voiced period of 0.2 s (0.15 s would give 3)";
}

TEST_F(SubtitlesTest, TheVoiceGroupFollowsTheVoiceId) {
    // The ids without a group come after those with one, so a group left over from an earlier line
    // would be noticed.
    const std::pair<int, const char*> rows[] = {{1, "GirlRobot"}, {3, "MenRobot"}, {0, nullptr}, {2, nullptr}};
    for (const auto& [voice, group] : rows) {
        queue("", "a", voice, 0.5f);
        h.runFor(1.2f, 0.01f);
        const auto& routed = player->audioSource->outputAudioMixerGroup();
        if (group) {
            ASSERT_TRUE(routed) << voice;
            EXPECT_EQ(routed->name(), group);
        } else {
            EXPECT_FALSE(routed) << voice;
        }
        // Lets the line finish and fade, so the next row starts with an idle player.
        h.runFor(3.0f, 0.1f);
    }
}

TEST_F(SubtitlesTest, ACompleteLineFadesAfterOneAndAHalfSecondsAndGoesOneSecondLater) {
    queue("", "a");
    h.runFor(0.2f, 0.01f);
    ASSERT_EQ(shown(), "a");
    // Keeps hold of this clone whatever the player shows next. The reference turns false once the
    // text is destroyed, which the last two checks rely on.
    engine::Ref<engine::Text> line = player->dialogVievSpawn;
    h.runFor(0.15f, 0.01f);  // complete: removed from the queue and handed to the fade
    EXPECT_TRUE(player->saveAllDialog.empty());
    auto* animator = line->gameObject().getComponent<engine::Animator>();
    // With the line complete near 0.3 s, the fade is due near 1.8 s and the removal near 2.8 s.
    // The four runs from here stop at about 1.75, 1.85, 2.75 and 2.9 s, one on either side of each
    // moment.
    h.runFor(1.4f, 0.01f);
    EXPECT_FALSE(animator->getBool("distroi"));
    h.runFor(0.1f, 0.01f);
    EXPECT_TRUE(animator->getBool("distroi"));
    h.runFor(0.9f, 0.01f);
    EXPECT_TRUE(line) << "still there just before +2.5 s";
    h.runFor(0.15f, 0.01f);
    EXPECT_FALSE(line) << "destroyed at +2.5 s";
}

TEST_F(SubtitlesTest, LinesPlayInTurnAndALineQueuedAfterTheQueueEmptiedStartsNormally) {
    queue("A", "1");
    queue("B", "2");
    h.runFor(0.2f, 0.01f);
    EXPECT_EQ(shown(), "A : 1");
    h.runFor(0.3f, 0.01f);
    EXPECT_EQ(shown(), "B : 2");
    h.runFor(0.5f, 0.01f);
    EXPECT_TRUE(player->saveAllDialog.empty());

    // The player has been idle since the queue ran out, so this line starts with no line before it
    // to finish.
    queue("C", "3");
    h.runFor(0.35f, 0.01f);
    EXPECT_EQ(shown(), "C : 3");
    EXPECT_EQ(player->saveAllDialog.size(), 1u) << "the new line is not removed as the finished one";
}

}  // namespace
