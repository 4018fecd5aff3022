// The gun's sound player: one clip per start until its animation flag is set, and plain one-shots.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "play/portals/AnimAydioPlay.h"

namespace {

class AnimAydioPlayTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    play::AnimAydioPlay* player = nullptr;
    std::vector<engine::AudioClipRef> clips;

    void SetUp() override {
        engine::GameObject& object = h.createObject("Sounds");
        // Kept inactive until the source, the animator and the clips are in place, so the player
        // does not start up half configured.
        object.setActive(false);
        player = &object.addComponent<play::AnimAydioPlay>();
        player->audioSource = &object.addComponent<engine::AudioSource>();
        auto controller = std::make_shared<engine::AnimatorController>("Sounds");
        // The flag must exist in the controller under this name, since the player raises it and
        // the tests read it back.
        controller->addParameter({"Play", engine::AnimatorControllerParameterType::Bool});
        player->animator = &object.addComponent<engine::Animator>();
        player->animator->setController(controller);
        for (const char* name : {"Open", "Close"})
            clips.push_back(std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<float>(800, 0.1f)));
        player->audioClips = clips;
        object.setActive(true);
    }
    // Counts every recorded voice, whichever clip it plays.
    std::size_t played() { return h.runtime().system<engine::AudioSystem>().recording()->voices().size(); }
};

TEST_F(AnimAydioPlayTest, StartPlayPlaysOnceAndThenWaitsOnItsFlag) {
    // Activating the object in SetUp has already published this player as the shared instance.
    EXPECT_EQ(play::AnimAydioPlay::animAydioPlay.get(), player);
    player->StartPlay(1);
    h.step();
    EXPECT_EQ(played(), 1u);
    EXPECT_TRUE(player->animator->getBool("Play"));
    // A different clip is asked for this time, so it is the flag and not a repeated index that
    // keeps the count at 1.
    player->StartPlay(0);
    h.step();
    EXPECT_EQ(played(), 1u) << "not again while the flag is set";
}

TEST_F(AnimAydioPlayTest, AnIndexOutsideTheClipsPlaysNothingButRaisesTheFlag) {
    // The fixture has two clips, so the valid indices are 0 and 1; 7 lies past the end and -1
    // before the start.
    player->StartPlay(7);
    player->StartPlay(-1);
    h.step();
    EXPECT_EQ(played(), 0u);
    EXPECT_TRUE(player->animator->getBool("Play"));
}

TEST_F(AnimAydioPlayTest, StaticAydioPlayAlwaysPlays) {
    player->StartPlay(0);
    // StartPlay has raised the flag by now, yet both one-shots still sound, even with the same
    // clip twice: 1 + 2 = 3 voices.
    player->StaticAydioPlay(clips[1]);
    player->StaticAydioPlay(clips[1]);
    h.step();
    EXPECT_EQ(played(), 3u);
}

}  // namespace
