/*
 * Mixes voices into a plain buffer at 100 frames per second and compares single samples with
 * values worked out by hand. The mixer keeps each voice's position between calls, so successive
 * calls to mix continue where the last one stopped. Changes to a voice, the listener or a group's
 * volume are made between those calls and checked in the next buffer.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioVoice;
using engine::Quaternion;
using engine::Vector3;
using engine::VoiceMixer;

constexpr int kRate = 100;  // output frames per second, small enough to count by hand

// A mono clip of the given samples at the output rate.
std::shared_ptr<const AudioClip> clip(std::vector<float> samples, int frequency = kRate, int channels = 1) {
    return std::make_shared<AudioClip>("clip", channels, frequency, std::move(samples));
}

AudioVoice voiceOf(std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                   std::shared_ptr<const engine::AudioMixerGroup> group = nullptr) {
    AudioVoice voice;
    voice.clip = std::move(clip);
    voice.volume = volume;
    voice.group = std::move(group);
    return voice;
}

// The output is interleaved stereo: frame i has its left sample at out[2 * i] and its right one at
// out[2 * i + 1].
std::vector<float> mix(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, PlaysAClipToItsEndAtItsVolumeAndGroupGain) {
    VoiceMixer mixer(kRate);
    auto master = engine::AudioMixer::create("Main");
    auto effects = master->addGroup("Effects");
    effects->setVolumeDecibels(-6.0206f);  // half
    AudioVoice voice = voiceOf(clip({0.2f, 0.4f, 0.6f}), 0.5f, effects);
    auto id = mixer.start(voice);
    EXPECT_TRUE(mixer.isActive(id));
    std::vector<float> out = mix(mixer, 4);
    // Clip sample times voice volume times group gain: 0.2 * 0.5 * 0.5 = 0.05, on both sides. The
    // fourth frame lies past the three samples and stays silent.
    const float expected[] = {0.05f, 0.05f, 0.1f, 0.1f, 0.15f, 0.15f, 0.0f, 0.0f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(mixer.isActive(id)) << "played to its end";
    EXPECT_EQ(mixer.time(id), 0.0f);
}

TEST(VoiceMixer, PitchAndRateResampleBetweenSamples) {
    VoiceMixer mixer(kRate);
    // At half the output rate each output frame moves half a clip sample, so frame 1 falls between
    // samples 0 and 1.
    auto slow = mixer.start(voiceOf(clip({0.0f, 1.0f, 0.0f}, kRate / 2)));  // half the output rate
    std::vector<float> out = mix(mixer, 3);
    EXPECT_NEAR(out[2], 0.5f, 1e-6f) << "halfway between the first two samples";
    EXPECT_NEAR(out[4], 1.0f, 1e-6f);
    // Three frames cover 1.5 clip samples, and 1.5 / 50 = 0.03 s.
    EXPECT_NEAR(mixer.time(slow), 0.03f, 1e-6f);
    mixer.stop(slow);

    AudioVoice fast = voiceOf(clip({0.1f, 0.2f, 0.3f, 0.4f}));
    // Two clip samples per frame: frames 0 and 1 read samples 0 and 2, and frame 2 would need
    // sample 4, which is past the end.
    fast.pitch = 2.0f;
    mixer.start(fast);
    out = mix(mixer, 3);
    EXPECT_NEAR(out[0], 0.1f, 1e-6f);
    EXPECT_NEAR(out[2], 0.3f, 1e-6f);
    EXPECT_NEAR(out[4], 0.0f, 1e-6f) << "over after two frames";
}

TEST(VoiceMixer, LoopsPausesUpdatesAndStops) {
    VoiceMixer mixer(kRate);
    AudioVoice voice = voiceOf(clip({0.1f, 0.2f}));
    voice.loop = true;
    auto id = mixer.start(voice);
    std::vector<float> out = mix(mixer, 5);
    // Frame 4 is the fifth read of a two-sample clip, so it is sample 0 again. The position then
    // stands at sample 1, which is the 0.01 s checked after the pause.
    EXPECT_NEAR(out[8], 0.1f, 1e-6f) << "round again";
    EXPECT_TRUE(mixer.isActive(id));
    mixer.setPaused(id, true);
    out = mix(mixer, 2);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_NEAR(mixer.time(id), 0.01f, 1e-6f) << "held where it was";
    mixer.setPaused(id, false);
    voice.volume = 2.0f;
    voice.clip = clip({1.0f, 1.0f});
    mixer.update(id, voice);
    out = mix(mixer, 1);
    // The voice resumes at sample 1 of its first clip: 0.2 * 2 = 0.4. Taking over the new clip
    // would have given 2.
    EXPECT_NEAR(out[0], 0.4f, 1e-6f) << "louder, but still its own clip";
    mixer.stop(id);
    EXPECT_FALSE(mixer.isActive(id));
    EXPECT_EQ(mix(mixer, 1)[0], 0.0f);
}

TEST(VoiceMixer, VoicesAtAPointFadeWithDistanceAndPanToTheirSide) {
    VoiceMixer mixer(kRate);
    AudioVoice voice = voiceOf(clip(std::vector<float>(10, 1.0f)));
    voice.positioned = true;
    voice.position = {4, 0, 0};
    mixer.start(voice);
    std::vector<float> right = mix(mixer, 1);
    EXPECT_NEAR(right[0], 0.0f, 1e-6f);
    // At four units the level is 1 / 4, and a sound fully to one side is raised by sqrt(2), while
    // one straight ahead has 1 on both sides.
    EXPECT_NEAR(right[1], 0.25f * std::sqrt(2.0f), 1e-5f) << "four units off, all on the right";
    mixer.setListener({0, 0, 0}, Quaternion::euler({0, 180, 0}));
    std::vector<float> turned = mix(mixer, 1);
    EXPECT_NEAR(turned[0], 0.25f * std::sqrt(2.0f), 1e-5f) << "the listener turned round";
    // The voice is now 0.5 units in front. Distances below one unit do not raise the level above
    // 1.
    mixer.setListener({4, 0, -0.5f}, Quaternion::identity());
    std::vector<float> ahead = mix(mixer, 1);
    EXPECT_NEAR(ahead[0], 1.0f, 1e-5f) << "within a unit, straight ahead: full on both sides";
    EXPECT_NEAR(ahead[1], 1.0f, 1e-5f);
}

TEST(VoiceMixer, StereoClipsKeepTheirSidesAndGroupChangesAreHeardAfterARefresh) {
    VoiceMixer mixer(kRate);
    auto master = engine::AudioMixer::create("Main");
    auto music = master->addGroup("Music");
    // Two channels make this two frames of 0.2 on the left and 0.8 on the right, not four mono
    // samples.
    mixer.start(voiceOf(clip({0.2f, 0.8f, 0.2f, 0.8f}, kRate, 2), 1.0f, music));
    std::vector<float> out = mix(mixer, 1);
    EXPECT_NEAR(out[0], 0.2f, 1e-6f);
    EXPECT_NEAR(out[1], 0.8f, 1e-6f);
    music->setVolumeDecibels(-80.0f);
    // Voices pick up the group's new volume at this call. -80 dB is a factor of 0.0001, which
    // leaves 0.8 * 0.0001 = 0.00008, within the tolerance.
    mixer.refreshGains();
    out = mix(mixer, 1);
    EXPECT_NEAR(out[1], 0.0f, 1e-3f);
}

}  // namespace
