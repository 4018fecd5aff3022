/*
 * Checks which footstep clip a surface picks, how surface assets are loaded, when steps sound, how
 * the music follows falling speed, and when gamepad hints show. Silent clips stand for sounds, and
 * a recording backend keeps the started voices, so the tests compare clips and counts instead of
 * listening. The step and music tests run a real player body in a PlayerWorld, while the others
 * need only a surface, a harness or a list of names.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "PlayerWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/TempDirectory.h"
#include "play/player/AudioControler.h"
#include "play/player/AudioSourceExtension.h"
#include "play/player/ControllerDeviceConnect.h"
#include "play/player/PhysicsSurface.h"

namespace playtest {
namespace {

using play::EasyPhysicsSurfaces::AudioSourceExtension;
using play::EasyPhysicsSurfaces::PhysicsSurface;

// Clip references compare by pointer, so two calls give different clips even for the same name.
engine::AudioClipRef clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<float>(100, 0.0f));
}

// Counts the voices recorded so far; a step that raises the count has started a sound.
std::size_t started(engine::testing::Harness& h) {
    return h.runtime().system<engine::AudioSystem>().recording()->voices().size();
}

TEST(PlayerSounds, FootstepSoundIsHeavyFromTheThresholdWhenThereAreHeavyClips) {
    const engine::AudioClipRef light = clip("light"), heavy = clip("heavy");
    struct Case {
        float strength;
        bool withHeavy, withLight;
        engine::AudioClipRef expected;
    };
    // The default threshold of 0.7 is itself heavy, while 0.69 is light. A strong step without
    // heavy clips falls back to light ones, but a weak step without light clips stays silent and
    // does not borrow a heavy one.
    const Case cases[] = {
        {7.0f, true, true, heavy},  {0.7f, true, true, heavy},     {0.69f, true, true, light},
        {7.0f, false, true, light}, {7.0f, false, false, nullptr}, {0.5f, true, false, nullptr},
    };
    for (const Case& c : cases) {
        PhysicsSurface surface;
        // One clip in a list makes the random pick predictable.
        if (c.withHeavy) surface.HeavyFootsteps = {heavy};
        if (c.withLight) surface.Footsteps = {light};
        EXPECT_EQ(surface.GetFootstepSound(c.strength), c.expected) << c.strength;
    }
    EXPECT_EQ(AudioSourceExtension::GetRandom({}), nullptr);
    // A missing source or a missing clip must be passed over quietly; returning from these calls
    // is the whole check.
    AudioSourceExtension::PlayOneShot(nullptr, {light});
    AudioSourceExtension::PlayAtPosition(engine::AudioClipRef(), {}, 1.0f);
}

TEST(PlayerSounds, ASurfaceAssetNamesItsClipsByResourceName) {
    engine::testing::Harness h;
    engine::testing::TempDirectory folder;
    std::filesystem::create_directories(folder.path() / "Surfaces");
    std::ofstream(folder.path() / "Surfaces" / "Gravel.json")
        << R"({"HeavyStepThreshold": 0.5, "Footsteps": [{"asset": "Step1"}, {"asset": "Step2"}],)"
        << R"( "HeavyFootsteps": []})";
    engine::testing::ContentRoot root(folder.path());
    playtest::registerContentTypes();
    // Makes clips out of their names, so Step1 and Step2 need no sound files in the temporary
    // folder.
    engine::resources::Assets::setLoader<engine::AudioClip>(
        [](std::string_view name) -> std::shared_ptr<engine::AudioClip> {
            return std::make_shared<engine::AudioClip>(std::string(name), 1, 1000, std::vector<float>(10, 0.0f));
        });
    auto surface = engine::resources::Assets::load<PhysicsSurface>("Surfaces/Gravel");
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->HeavyStepThreshold, 0.5f);
    ASSERT_EQ(surface->Footsteps.size(), 2u);
    EXPECT_EQ(surface->Footsteps[1]->name(), "Step2");
    EXPECT_TRUE(surface->HeavyFootsteps.empty());
    // The loader set above is static and would stay in use for later tests, so the engine's audio
    // types are registered again.
    engine::registerAudioTypes();
}

TEST(PlayerSounds, FootstepsEveryPointFourSecondsOfGroundedMovementAndNeverInTheAir) {
    PlayerWorld w(true, {0, 1.9f, 0});
    auto surface = std::make_shared<PhysicsSurface>();
    const engine::AudioClipRef step = clip("step");
    surface->Footsteps = {step};
    w.body.PhysicsSurfaceData = surface;
    w.body.StepAudioSource = &w.h.createObject("Steps", &w.player.transform()).addComponent<engine::AudioSource>();
    w.seconds(3.0f);
    ASSERT_EQ(started(w.h), 0u) << "standing still plays nothing";
    w.body.blockingMovement = true;
    w.input.press("w");
    std::vector<int> playedAt;
    for (int frame = 0; frame < 100; ++frame) {
        // Taken anew before each step, to find the exact frames in which a footstep starts.
        const std::size_t before = started(w.h);
        w.steps(1);
        if (started(w.h) > before) playedAt.push_back(frame);
    }
    // Steps 0.4 s apart at 0.02 s a frame are 20 frames apart, so 100 frames hold five.
    ASSERT_EQ(playedAt.size(), 5u);
    for (std::size_t i = 1; i < playedAt.size(); ++i) EXPECT_EQ(playedAt[i] - playedAt[i - 1], 20);
    EXPECT_EQ(w.h.runtime().system<engine::AudioSystem>().recording()->voices().back().voice.clip, step);

    // Walking off a ledge into the air: no steps.
    PlayerWorld air(false, {0, 500, 0});
    air.body.PhysicsSurfaceData = surface;
    air.body.StepAudioSource = &air.h.createObject("Steps").addComponent<engine::AudioSource>();
    // Movement is allowed and the key is held, so only the missing ground keeps the steps silent.
    air.body.blockingMovement = true;
    air.input.press("w");
    air.seconds(2.0f);
    EXPECT_EQ(started(air.h), 0u);
}

TEST(PlayerSounds, MusicFadesInAboveFifteenAndOutBelow) {
    PlayerWorld w(true, {0, 60, 0});
    engine::GameObject& musicObject = w.h.createObject("Music");
    auto& source = musicObject.addComponent<engine::AudioSource>();
    source.setVolume(0.0f);
    auto& music = musicObject.addComponent<play::AudioControler>();
    music.audioSource = &source;
    music.speed = 0.5f;
    w.steps(1);
    // After one step the body holds a reference to the music object, though the test never
    // assigned it.
    ASSERT_EQ(w.body._audioControler.get(), &music);

    // Falls 58 units: faster than 15 after about 0.8 s, landing after some 2.5 s.
    bool fastSeen = false;
    for (int frame = 0; frame < 250 && !fastSeen; ++frame) {
        w.steps(1);
        fastSeen = music.EpicActive;
        // The flag must switch in the very frame in which the speed reaches 15: about 15 / 19.62 =
        // 0.76 s into the fall.
        EXPECT_EQ(w.body.move_dir.magnitude() >= 15.0f, fastSeen);
    }
    ASSERT_TRUE(fastSeen);
    EXPECT_TRUE(w.h.logged(engine::LogKind::Log, "EpicAudioActive"));
    // Some 1.3 s into a fall of about 2.5 s, so the body is still in the air when the volume is
    // read.
    w.seconds(0.5f);
    ASSERT_TRUE(music.EpicActive) << "still falling";
    EXPECT_NEAR(source.volume(), 0.13f, 1e-4f);
    // Long enough to land and for the music to fade out completely.
    w.seconds(4.0f);
    EXPECT_FALSE(music.EpicActive) << "landed";
    EXPECT_TRUE(w.h.logged(engine::LogKind::Log, "EpicAudioDeActive"));
    EXPECT_NEAR(source.volume(), 0.0f, 1e-4f);
}

TEST(GamepadHints, ShowForOneNamedPadOrSeveralAndHideOtherwise) {
    struct Case {
        std::vector<std::string> names;
        bool shown;
    };
    // A single pad counts only if it has a name, but two entries show the hints even when both
    // names are empty.
    const Case cases[] = {
        {{}, false}, {{""}, false}, {{"Pad"}, true}, {{"", ""}, true}, {{"Pad", "Other"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::ControllerDeviceConnect::hintsShown(c.names), c.shown) << c.names.size();

    engine::testing::Harness h;
    engine::ScriptedInput input(h.runtime().system<engine::InputSystem>());
    engine::GameObject& hint = h.createObject("Hint");
    h.createObject("Hints").addComponent<play::ControllerDeviceConnect>().JoustikHelper = {&hint};
    h.step();
    EXPECT_FALSE(hint.activeSelf());
    // The new pad brings a name into the list, which turns the hidden hint on. Two steps follow
    // each change so that it can reach the hints.
    const int slot = input.connectGamepad("Pad");
    h.step();
    h.step();
    EXPECT_TRUE(hint.activeSelf());
    input.disconnectGamepad(slot);
    h.step();
    h.step();
    EXPECT_FALSE(hint.activeSelf()) << "one slot left, with an empty name";
}

}  // namespace
}  // namespace playtest
