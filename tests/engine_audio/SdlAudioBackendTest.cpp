/*
 * Plays voices through a real SDL device whose disk driver writes the samples to a file, then
 * reads them back. Setup points SDL at a file in a temporary folder and opens the backend; a test
 * starts voices and waits in real time while the device consumes them. The backend has to be
 * closed before the file is read, so that the output is complete.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/testing/TempDirectory.h"

namespace {

using engine::AudioClip;
using engine::SdlAudioBackend;

// SDL's disk driver writes what the device plays to a file, so the sound card is not needed.
class SoundOutput : public ::testing::Test {
protected:
    static engine::AudioVoice voiceOf(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
        engine::AudioVoice voice;
        voice.clip = std::move(clip);
        voice.volume = volume;
        voice.loop = loop;
        return voice;
    }
    void SetUp() override {
        // One folder per case: ctest runs the cases side by side, and other checkouts run them too.
        file = temp.path() / "played.raw";
        // SDL looks at these variables while opening the device, so they have to be set before
        // open().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto opened = SdlAudioBackend::open();
        ASSERT_TRUE(opened) << opened.error();
        backend = std::move(opened).value();
    }
    void TearDown() override {
        // Closes the device before its settings go away; a test may have reset the pointer
        // already, and a second reset does nothing.
        backend.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::vector<float> written() {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The integer division drops an incomplete float at the end of the file.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // Declared before backend, so the folder outlasts the device that writes into it.
    engine::testing::TempDirectory temp;
    std::filesystem::path file;
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SoundOutput, PlaysVoicesThroughTheDevice) {
    auto tone = std::make_shared<AudioClip>("tone", 1, SdlAudioBackend::kRate,
                                            std::vector<float>(SdlAudioBackend::kRate / 10, 0.5f));
    auto id = backend->start(voiceOf(tone, 0.5f, false));
    // Waits at most 200 * 5 ms = 1 s for a clip of 0.1 s, so a voice that never ends fails the
    // test and does not hang it.
    for (int wait = 0; wait < 200 && backend->isActive(id); ++wait) SDL_Delay(5);
    EXPECT_FALSE(backend->isActive(id)) << "a tenth of a second, played out";
    backend.reset();
    std::vector<float> samples = written();
    int loud = 0;
    // 0.5 * 0.5 = 0.25 marks the clip's samples; silence around them is 0 and is not counted. Each
    // mono sample goes to both sides, hence the factor 2 in the expected count.
    for (float s : samples) loud += std::fabs(s - 0.25f) < 1e-6f ? 1 : 0;
    EXPECT_EQ(loud, SdlAudioBackend::kRate / 10 * 2) << "every frame of the clip, on both sides, at its volume";
}

TEST_F(SoundOutput, KeepsVoicesUntilTheyEnd) {
    auto loop = std::make_shared<AudioClip>("hum", 1, SdlAudioBackend::kRate, std::vector<float>(480, 0.1f));
    auto id = backend->start(voiceOf(loop, 1.0f, true));
    SDL_Delay(50);
    EXPECT_TRUE(backend->isActive(id));
    backend->setPaused(id, true);
    float held = backend->time(id);
    SDL_Delay(50);
    // Exact equality holds because a paused voice does not advance at all while the device keeps
    // running.
    EXPECT_EQ(backend->time(id), held);
    backend->stop(id);
    EXPECT_FALSE(backend->isActive(id));
    EXPECT_FALSE(backend->isActive(12345));
}

}  // namespace
