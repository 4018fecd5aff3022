/*
 * Checks AudioSource by reading what reaches a recording backend in place of real output. Playing
 * a source starts a voice that copies its settings, stepping frames moves the voice along, and
 * later changes to the source are passed on to the voices it still has. The clip started by play
 * and any number of one-shots run side by side, and pause, stop and disabling act on them
 * together. Recorded voices stay in the list after they end, so tests can refer to them by the
 * order in which they started.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioSource;
using engine::LogKind;
using engine::RecordingAudioBackend;
using engine::testing::Harness;

// A silent clip of the given length at 100 frames per second.
AudioClipRef clipOf(const char* name, float seconds) {
    // With one channel, samples and frames are the same count: 0.5 s gives 50 zeros. The cast
    // drops any fraction.
    return std::make_shared<AudioClip>(name, 1, 100, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Declared first because the source and the backend reference below are both taken from it.
    Harness h;
    AudioSource& source = h.createObject("speaker").addComponent<AudioSource>();
    RecordingAudioBackend& out = *h.runtime().system<engine::AudioSystem>().recording();
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourceSettingsAndEndsWithIt) {
    auto mixer = engine::AudioMixer::create("Main");
    source.setClip(clipOf("door", 0.5f));
    source.setVolume(0.8f);
    source.setPitch(2.0f);
    source.setOutputAudioMixerGroup(mixer->addGroup("EffectsVolume"));
    source.play();
    ASSERT_EQ(out.voices().size(), 1u);
    const auto& v = out.voices().back().voice;
    EXPECT_EQ(v.clip->name(), "door");
    EXPECT_FLOAT_EQ(v.volume, 0.8f);
    EXPECT_FLOAT_EQ(v.pitch, 2.0f);
    EXPECT_EQ(v.group->name(), "EffectsVolume");
    EXPECT_TRUE(source.isPlaying());
    // At pitch 2 the 0.5 s clip lasts only 0.25 s. After 0.2 s it is at 0.4 and still playing; the
    // next 0.2 s takes it past the end.
    h.runFor(0.2f, 0.05f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);  // 0.2 s of frames at pitch 2
    h.runFor(0.2f, 0.05f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source.setClip(clipOf("hum", 0.25f));
    source.setLoop(true);
    source.play();
    h.steps(8, 0.05f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.15f, 1e-4f);  // 0.4 s into a 0.25 s loop
}

TEST_F(AudioSourceTest, OneShotsOverlapUseTheVolumeScaleAndStopEndsEverything) {
    source.setClip(clipOf("music", 10));
    source.setVolume(0.5f);
    source.play();
    // The scale multiplies the source's volume, so this voice gets 0.5 * 0.5 = 0.25. The next
    // one-shot has no scale given and keeps 0.5.
    source.playOneShot(clipOf("step", 1), 0.5f);
    source.playOneShot(clipOf("step", 1));
    ASSERT_EQ(out.activeCount(), 3u);
    EXPECT_FLOAT_EQ(out.voices()[1].voice.volume, 0.25f);
    EXPECT_FLOAT_EQ(out.voices()[2].voice.volume, 0.5f);
    // Voice 0 is the clip started by play, so 1 and 2 are the one-shots in the order they were
    // called.
    EXPECT_FALSE(out.voices()[1].voice.loop);
    source.stop();
    EXPECT_EQ(out.activeCount(), 0u);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingUntilItEnds) {
    // No clip is set on the source, so isPlaying can only be answering for the one-shot. Three
    // frames of 0.05 s outlast its 0.1 s.
    source.playOneShot(clipOf("click", 0.1f));
    EXPECT_TRUE(source.isPlaying());
    h.steps(3, 0.05f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnpaused) {
    source.setClip(clipOf("lift", 1));
    source.play();
    source.playOneShot(clipOf("ding", 1));
    h.steps(2, 0.1f);
    // Pausing covers the one-shot as well, which the check on voice 1 confirms.
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    float held = source.time();
    h.steps(5, 0.1f);
    EXPECT_FLOAT_EQ(source.time(), held);
    EXPECT_TRUE(out.voices()[1].paused);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    h.step(0.1f);
    // Playback goes on from the held position, so the five paused frames are not made up for.
    EXPECT_NEAR(source.time(), held + 0.1f, 1e-5f);
}

TEST_F(AudioSourceTest, ChangesReachTheVoicesThatPlay) {
    auto mixer = engine::AudioMixer::create("Main");
    source.setClip(clipOf("music", 10));
    source.play();
    source.playOneShot(clipOf("step", 1), 0.5f);
    // The one-shot keeps its own scale when the source's volume changes: 0.6 * 0.5 = 0.3.
    source.setVolume(0.6f);
    source.setOutputAudioMixerGroup(mixer->master());
    EXPECT_FLOAT_EQ(out.voices()[0].voice.volume, 0.6f);
    EXPECT_FLOAT_EQ(out.voices()[1].voice.volume, 0.3f);
    EXPECT_EQ(out.voices()[1].voice.group->name(), "Master");
    // Volume is limited to 1, so 4 is stored as 1.
    source.setVolume(4.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
}

TEST_F(AudioSourceTest, MissingClipsPlayNothing) {
    source.play();
    source.playOneShot(nullptr);
    EXPECT_TRUE(out.voices().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayAndDisablingStopsIt) {
    source.setClip(clipOf("lamp", 5));
    source.setEnabled(false);
    // Both ways of starting a sound are refused while the source is disabled, and the record stays
    // empty instead of holding a voice that was cut off.
    source.play();
    source.playOneShot(clipOf("buzz", 1));
    EXPECT_TRUE(out.voices().empty());
    EXPECT_TRUE(h.logged(LogKind::Warning, "Can not play a disabled audio source"));
    source.setEnabled(true);
    source.play();
    // Deactivating the object silences the source even though the component itself remains
    // enabled.
    source.gameObject().setActive(false);
    EXPECT_EQ(out.activeCount(), 0u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldAndPlayRestarts) {
    source.setClip(clipOf("a", 5));
    source.play();
    h.steps(2, 0.1f);
    // Playing again does not resume or overlap: the first voice is ended and a new one starts from
    // zero.
    source.play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_FALSE(out.voices()[0].active);
    source.setClip(clipOf("b", 5));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointIsAPositionedVoice) {
    // Needs no source object. The voice carries its own position and still reaches the backend of
    // the running harness.
    AudioSource::playClipAtPoint(clipOf("splash", 1), {1, 2, 3}, 0.7f);
    ASSERT_EQ(out.voices().size(), 1u);
    EXPECT_TRUE(out.voices()[0].voice.positioned);
    EXPECT_EQ(out.voices()[0].voice.position, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(out.voices()[0].voice.volume, 0.7f);
}

TEST_F(AudioSourceTest, TheBackendHearsFromTheEnabledListener) {
    auto& ears = h.createObject("camera").addComponent<engine::AudioListener>();
    ears.transform().setPosition({4, 5, 6});
    // A frame has to run before the backend learns the listener's position.
    h.step();
    EXPECT_EQ(out.listenerPosition(), engine::Vector3(4, 5, 6));
    ears.setEnabled(false);
    ears.transform().setPosition({0, 0, 0});
    h.step();
    // With the only listener disabled, the backend keeps the last position it was given, so the
    // move to the origin is not seen.
    EXPECT_EQ(out.listenerPosition(), engine::Vector3(4, 5, 6));
}

}  // namespace
