/*
 * Plays a two-second clip and compares the player's time with the steps taken, through pausing,
 * looping, stopping, disabling and changing the clip. Playback follows real time, so the scale of
 * the game clock does not affect it.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

namespace {

using engine::VideoClip;
using engine::VideoPlayer;
using engine::testing::Harness;

class Video : public ::testing::Test {
protected:
    // clip is declared last, yet it is ready here, because all member initialisers run before the
    // constructor's body.
    Video() : player(h.createObject("hint").addComponent<VideoPlayer>()) { player.setClip(clip); }
    Harness h;
    VideoPlayer& player;
    std::shared_ptr<const VideoClip> clip = std::make_shared<VideoClip>("hint_jump", 2.0, 640, 360);
};

TEST_F(Video, PlaysInRealTimeIntoItsTarget) {
    auto target = std::make_shared<engine::RenderTexture>(1280, 720, 24);
    player.setTargetTexture(target);
    EXPECT_EQ(player.targetTexture(), target);
    player.play();
    h.runtime().clock().setTimeScale(0.0f);
    // 30 steps of 0.02 s make 0.6 s of video although the game clock stands still.
    h.steps(30, 0.02f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.6, 1e-4) << "a paused game does not stop the video";
    player.pause();
    h.steps(10, 0.02f);
    EXPECT_TRUE(player.isPaused());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.6, 1e-4);
    player.play();
    // Play after a pause resumes, giving 0.6 + 10 * 0.02 = 0.8, whereas stop goes back to 0.
    h.steps(10, 0.02f);
    EXPECT_NEAR(player.time(), 0.8, 1e-4);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
}

TEST_F(Video, ALoopWrapsAndAOneShotStopsAtItsEnd) {
    player.setLooping(true);
    player.play();
    // 125 * 0.02 = 2.5 s wraps to 0.5 in a 2 s clip. The 80 steps further down add 1.6 s, which
    // passes the end, so the time is held at exactly 2.
    h.steps(125, 0.02f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.5, 1e-3);
    player.setLooping(false);
    h.steps(80, 0.02f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 2.0);
}

TEST_F(Video, PlayOnAwakeStartsAPlayerBuiltWithItsClip) {
    VideoPlayer* built = nullptr;
    {
        // The batch holds activation back until the scope closes, so the clip is already set when
        // the player wakes.
        engine::Runtime::ActivationBatch batch(h.runtime());
        built = &h.createObject("template hint").addComponent<VideoPlayer>();
        built->setClip(clip);
    }
    EXPECT_TRUE(built->isPlaying());
    built->setEnabled(false);
    EXPECT_FALSE(built->isPlaying()) << "disabling stops it";
    // Turned off while the player is disabled, so that enabling it again does not start playback.
    built->setPlayOnAwake(false);
    built->setEnabled(true);
    EXPECT_FALSE(built->isPlaying());
}

TEST_F(Video, WithoutAClipNothingPlays) {
    player.play();
    player.setTime(1.5);
    EXPECT_EQ(player.time(), 1.5);
    player.setTime(9.0);
    EXPECT_EQ(player.time(), 2.0) << "limited to the clip";
    player.setClip(nullptr);
    EXPECT_FALSE(player.isPlaying()) << "a new clip stops playback";
    EXPECT_EQ(player.time(), 0.0);
    player.play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(h.logged(engine::LogKind::Warning, "no clip to play"));
}

}  // namespace
