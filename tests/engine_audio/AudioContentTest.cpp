// Audio sources as templates carry them, with their clips loaded from WAV files.

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::LogKind;
using engine::resources::Assets;
using engine::resources::Templates;
using Json = nlohmann::ordered_json;

class AudioContentTest : public ::testing::Test {
protected:
    // Runs once the members below are built and before each test body, so the audio types are
    // known when a template or clip is loaded.
    void SetUp() override { engine::registerAudioTypes(); }

    engine::testing::Harness h;
    // The pointer from recording() is dereferenced at once, so the harness's audio system has to
    // run on the recording backend. It is reached through h, which therefore comes first.
    engine::RecordingAudioBackend& out = *h.runtime().system<engine::AudioSystem>().recording();

private:
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

// Follows one sound from its template through the decoded samples to the voice handed to the
// backend, then clones the object to see that the settings are copied and the clip is shared.
TEST_F(AudioContentTest, ASourcePlaysTheWavClipItsTemplateNames) {
    GameObject* speaker = Templates::instantiate("Tests/Speaker");
    ASSERT_NE(speaker, nullptr);
    EXPECT_NE(speaker->getComponent<engine::AudioListener>(), nullptr);
    auto* source = speaker->getComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip());
    // 80 frames of a 16-bit mono 440 Hz tone at 8000 Hz.
    const AudioClip& clip = *source->clip();
    EXPECT_EQ(clip.name(), "Tests/Sounds/Beep");
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frequency(), 8000);
    EXPECT_EQ(clip.samples(), 80);
    EXPECT_EQ(clip.data()[0], 0.0f);
    // Sample 4 of a 440 Hz sine at 8000 Hz lies at 2 * pi * 440 * 4 / 8000 = 1.38 radians, close
    // to the crest, while sample 0 is at the zero crossing.
    EXPECT_GT(clip.data()[4], 0.3f);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->loop());

    source->play();
    // The voice is there straight after play(), without a frame being stepped.
    ASSERT_EQ(out.voices().size(), 1u);
    const auto& voice = out.voices().back().voice;
    EXPECT_EQ(voice.clip, source->clip());
    EXPECT_EQ(voice.volume, 0.5f);
    EXPECT_EQ(voice.pitch, 1.5f);
    EXPECT_TRUE(voice.loop);

    GameObject* copy = engine::resources::ObjectCloner::clone(*speaker);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<AudioSource>()->clip(), source->clip()) << "one clip per name, shared";
    EXPECT_EQ(copy->getComponent<AudioSource>()->volume(), 0.5f);
}

TEST_F(AudioContentTest, AMissingOrMalformedClipLogsWhyAndLoadsNothing) {
    EXPECT_EQ(Assets::load<AudioClip>("Tests/Sounds/Nowhere"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "Audio clip 'Tests/Sounds/Nowhere' not found: no file"));
    EXPECT_EQ(Assets::load<AudioClip>("Tests/Broken/NotWave"), nullptr);
    // The expected text stops at the bracket, so what follows it may vary.
    EXPECT_TRUE(h.logged(LogKind::Error, "Audio clip 'Tests/Broken/NotWave' ("));

    // One clip that cannot be loaded fails the whole template: no object comes back, and the log
    // names the object, the component and the field.
    EXPECT_EQ(Templates::instantiate("Tests/Broken/NoiseSpeaker"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error,
                         "object 'NoiseSpeaker', component 'AudioSource': clip: asset "
                         "\"Tests/Broken/NotWave\" not found"));

    const auto* type = engine::resources::ComponentTypes::find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto component = type->create();
    // A value of the wrong JSON kind is reported through the returned status, which tests false
    // and carries the field's name in its error.
    auto status = type->fields->set(*component, "volume", Json::parse("\"loud\""));
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "volume: expected a number");
}

}  // namespace
