/*
 * Checks the mixer's arithmetic and its tree of groups in memory, with no files or sound output.
 * Volumes convert to decibels with a floor of -80, exposed parameters set a group's volume within
 * -80 to 20, and a group's gain is multiplied by those of its ancestors.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioMixer;

TEST(AudioMixer, VolumeToDecibelsPutsSilenceAtMinus80) {
    // The conversion is 20 * log10(volume), so 0.5 gives -6.0206. Zero and negative volumes have
    // no logarithm and give -80; 1e-5 would be -100 and is raised to that floor.
    const struct {
        float volume;
        float decibels;
    } cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}, {1e-5f, -80.0f}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::volumeToDecibels(c.volume), c.decibels, 1e-4f) << c.volume;
}

TEST(AudioMixer, ExposedParameterDrivesItsGroupWithinTheMixerRange) {
    auto mixer = AudioMixer::create("Main");
    auto effects = mixer->addGroup("EffectsVolume");
    ASSERT_TRUE(mixer->exposeVolume("Effect", effects));
    const struct {
        float asked;
        float stored;
    } cases[] = {{0.0f, 0.0f},
                 {-6.02f, -6.02f},
                 {-std::numeric_limits<float>::infinity(), -80.0f},
                 {-200.0f, -80.0f},
                 {30.0f, 20.0f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer->setFloat("Effect", c.asked));
        // 1 equals none of the stored values, so a read that wrote nothing would show.
        float value = 1;
        ASSERT_TRUE(mixer->getFloat("Effect", value));
        EXPECT_FLOAT_EQ(value, c.stored) << c.asked;
        EXPECT_FLOAT_EQ(effects->volumeDecibels(), c.stored);
    }
}

TEST(AudioMixer, NanAndUnknownParametersChangeNothing) {
    auto mixer = AudioMixer::create("Main");
    auto music = mixer->addGroup("MusicVolume");
    mixer->exposeVolume("Music", music);
    mixer->setFloat("Music", -10.0f);
    // Comparisons with NaN are false, so a plain range limit could let it through; it is refused
    // and -10 stays.
    EXPECT_FALSE(mixer->setFloat("Music", std::nanf("")));
    EXPECT_FALSE(mixer->setFloat("Effect", -3.0f));
    float value = 5;
    EXPECT_FALSE(mixer->getFloat("Effect", value));
    EXPECT_EQ(value, 5);
    EXPECT_FLOAT_EQ(music->volumeDecibels(), -10.0f);
}

TEST(AudioMixer, GroupGainMultipliesDownTheTree) {
    auto mixer = AudioMixer::create("Main");
    auto voices = mixer->addGroup("Voices");
    auto girl = mixer->addGroup("GirlRobot", voices);
    mixer->master()->setVolumeDecibels(-6.0206f);
    voices->setVolumeDecibels(-6.0206f);
    // Two stages of -6.0206 dB halve the level twice, 0.5 * 0.5 = 0.25, and the group's own volume
    // is still at 0 dB.
    EXPECT_NEAR(girl->gain(), 0.25f, 1e-4f);
    EXPECT_EQ(girl->parent(), voices.get());
    EXPECT_EQ(mixer->findGroup("GirlRobot"), girl);
    EXPECT_EQ(mixer->findGroup("Nobody"), nullptr);
}

TEST(AudioMixer, GroupsKeepTheirMixerAliveAndStayInIt) {
    std::shared_ptr<engine::AudioMixerGroup> group;
    {
        auto mixer = AudioMixer::create("Main");
        group = mixer->addGroup("MenRobot");
    }
    // The test's pointer to the mixer ended with the scope, so this reference is valid only
    // because the group keeps its mixer alive.
    EXPECT_EQ(group->audioMixer().name(), "Main");
    auto other = AudioMixer::create("Other");
    // A group of another mixer is refused both as a parent and as an exposed volume, which keeps a
    // tree within one mixer.
    EXPECT_EQ(other->addGroup("Child", group), nullptr);
    EXPECT_FALSE(other->exposeVolume("Foreign", group));
}

}  // namespace
