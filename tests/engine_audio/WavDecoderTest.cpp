/*
 * Runs generated WAV bytes through WavDecoder::decode and checks either the decoded clip or the
 * reason for refusal. Both kinds of input sit in tables whose rows start from a WavSpec or from
 * raw bytes, and a loop decodes each row and labels failures with its name. Refusals are matched
 * by a fragment of the message, so the wording around it may change.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "WavBytes.h"
#include "engine/audio/WavDecoder.h"

namespace {

using audiotest::wavBytes;
using audiotest::WavSpec;
using engine::WavDecoder;

// Copies each float's bit pattern and writes it low byte first, whatever the host's byte order:
// 0.5f is 0x3F000000 and becomes 00 00 00 3F.
std::vector<std::uint8_t> floatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float v : values) {
        std::uint32_t raw;
        std::memcpy(&raw, &v, sizeof raw);
        audiotest::put32(out, raw);
    }
    return out;
}

// The expected samples are interleaved by channel, as in the file.
struct GoodCase {
    const char* name;
    WavSpec spec;
    int channels;
    std::vector<float> samples;
};

// Leaves the rate at 8000 and the sizes to be derived, so the result is consistent unless a test
// changes it further.
WavSpec spec(std::uint16_t format, std::uint16_t channels, std::uint16_t bits, std::vector<std::uint8_t> data) {
    WavSpec s;
    s.format = format;
    s.channels = channels;
    s.bitsPerSample = bits;
    s.data = std::move(data);
    return s;
}

TEST(WavDecoder, DecodesEverySupportedSampleFormatToFullScaleFloats) {
    // One stereo frame: 0x4000 is 16384 and 0xC000 is -16384, which over 32768 give 0.5 and -0.5.
    WavSpec extensible = spec(1, 2, 16, {0x00, 0x40, 0x00, 0xC0});
    extensible.extensible = true;
    WavSpec withListChunk = spec(1, 1, 16, {0x00, 0x40});
    // An odd-sized chunk is followed by its pad byte.
    withListChunk.extraChunkBeforeData = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::uint8_t> doubles;
    for (double v : {0.75, nan}) {
        std::uint64_t raw;
        std::memcpy(&raw, &v, sizeof raw);
        // Low half first, so the two 32-bit writes form one little-endian 64-bit value.
        audiotest::put32(doubles, static_cast<std::uint32_t>(raw));
        audiotest::put32(doubles, static_cast<std::uint32_t>(raw >> 32));
    }
    // Integer samples are divided by the size of their negative range, so the lowest value gives
    // exactly -1 and the highest stays just below 1. 8-bit samples are unsigned around 128: 255
    // gives 127/128 and 0 gives -1. Float samples are clamped, 2.0 to 1.0, and NaN becomes 0.
    const GoodCase cases[] = {
        {"pcm16", spec(1, 1, 16, {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80}), 1, {0.0f, 32767.0f / 32768.0f, -1.0f}},
        {"pcm8 stereo", spec(1, 2, 8, {128, 255, 0, 128}), 2, {0.0f, 127.0f / 128.0f, -1.0f, 0.0f}},
        {"pcm24", spec(1, 1, 24, {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F}), 1, {-1.0f, 8388607.0f / 8388608.0f}},
        {"pcm32", spec(1, 1, 32, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}), 1, {-1.0f, 0.5f}},
        {"float32 clamped",
         spec(3, 1, 32, floatBytes({0.5f, -0.25f, 2.0f, std::nanf("")})),
         1,
         {0.5f, -0.25f, 1.0f, 0.0f}},
        {"float64", spec(3, 1, 64, doubles), 1, {0.75f, 0.0f}},
        {"extensible pcm16", extensible, 2, {0.5f, -0.5f}},
        {"unknown chunk skipped", withListChunk, 1, {0.5f}},
    };
    for (const GoodCase& c : cases) {
        auto result = WavDecoder::decode(wavBytes(c.spec), "voice");
        // An assertion, since the lines below read value(), which needs a successful result.
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error();
        EXPECT_EQ(result.value()->name(), "voice") << c.name;
        EXPECT_EQ(result.value()->channels(), c.channels) << c.name;
        EXPECT_EQ(result.value()->frequency(), 8000) << c.name;
        // Exact comparison works because the divisors are powers of two and each expected value
        // fits a float without rounding.
        EXPECT_EQ(result.value()->data(), c.samples) << c.name;
    }
}

TEST(WavDecoder, ClipLengthFollowsTheHeaderRateAndFrameCount) {
    // Two channels of 2 bytes make a 4-byte frame, so this is 12000 frames. samples() counts
    // frames, not the 24000 single values, and 12000 / 24000 Hz is 0.5 s.
    WavSpec s = spec(1, 2, 16, std::vector<std::uint8_t>(4 * 12000, 0));
    s.sampleRate = 24000;
    auto result = WavDecoder::decode(wavBytes(s), "line");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value()->samples(), 12000);
    EXPECT_FLOAT_EQ(result.value()->length(), 0.5f);
}

TEST(WavDecoder, BytesAfterTheRiffChunkAreIgnored) {
    auto bytes = wavBytes(spec(1, 1, 16, {0x00, 0x40}));
    // The RIFF size was written before these four bytes were added, so they lie beyond the chunk
    // it describes.
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k'});
    // The length is passed explicitly because the bytes contain zeros, where a plain C string
    // would end.
    auto result = WavDecoder::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "x");
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value()->data(), std::vector<float>{0.5f});
}

struct BadCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

// Takes the spec by value, so each row changes its own copy and `good` stays intact for the next.
// A plain function pointer accepts only lambdas without captures.
std::vector<std::uint8_t> with(WavSpec s, void (*change)(WavSpec&)) {
    change(s);
    return wavBytes(s);
}

// Shortens the file without touching its size fields, as a broken download would. A `keep` above
// the current size would pad with zeros instead.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

TEST(WavDecoder, RefusesTruncatedLyingAndForeignBytesWithAReason) {
    const WavSpec good = spec(1, 1, 16, {0x00, 0x40, 0x00, 0x20});
    const std::vector<std::uint8_t> goodBytes = wavBytes(good);
    // The RIFF size 12 is "WAVE" plus an empty data chunk's 8-byte header, which matches the 20
    // bytes present, so only the fmt chunk is lacking.
    std::vector<std::uint8_t> noFmt = {'R', 'I', 'F', 'F', 12,  0,   0, 0, 'W', 'A',
                                       'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0,   0};
    std::vector<std::uint8_t> riffHeaderOnly = {'R', 'I', 'F', 'F', 8, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::vector<std::uint8_t> html(40, 0);
    // Copies the 31 characters without the terminator; the remaining bytes stay zero. At 40 bytes
    // the page gets past the "too short" check and fails on its content.
    std::memcpy(html.data(), "<html><body>error</body></html>", 31);
    // Sizes are kept consistent where the row is about something else. For "no data chunk" the
    // RIFF size is 4 + 8 + 16 = 28 and the cut keeps 8 + 28 = 36 bytes, so the file ends neatly
    // after fmt.
    const BadCase cases[] = {
        {"empty", {}, "too short"},
        {"eleven bytes", cut(goodBytes, 11), "too short"},
        {"an error page", html, "not a RIFF WAVE"},
        {"download cut in the samples", cut(goodBytes, goodBytes.size() - 1), "RIFF size runs past"},
        {"download cut in the fmt chunk", cut(goodBytes, 30), "RIFF size runs past"},
        {"RIFF size larger than the file", with(good, [](WavSpec& s) { s.riffSize = 1000; }), "RIFF size runs past"},
        {"data size larger than the file",
         with(good,
              [](WavSpec& s) {
                  s.dataSize = 400;
                  // Equal to the derived value, so the RIFF size is right and only the data chunk
                  // overruns.
                  s.riffSize = 40;
              }),
         "chunk runs past"},
        {"chunk header cut off", riffHeaderOnly, "chunk header cut off"},
        {"no fmt chunk", noFmt, "no fmt chunk"},
        {"no data chunk", cut(with(good, [](WavSpec& s) { s.riffSize = 28; }), 36), "no data chunk"},
        {"fmt chunk too short", with(good, [](WavSpec& s) { s.fmtSize = 14; }), "fmt chunk shorter"},
        {"compressed format", with(good, [](WavSpec& s) { s.format = 2; }), "unsupported sample format 2"},
        {"no channels", with(good, [](WavSpec& s) { s.channels = 0; }), "channel count 0"},
        {"no sample rate", with(good, [](WavSpec& s) { s.sampleRate = 0; }), "sample rate 0"},
        {"12-bit samples", with(good, [](WavSpec& s) { s.bitsPerSample = 12; }), "bits per sample 12"},
        {"16-bit floats", with(good, [](WavSpec& s) { s.format = 3; }), "bits per sample 16"},
        {"block align lies", with(good, [](WavSpec& s) { s.blockAlign = 4; }), "block align 4"},
        {"byte rate lies", with(good, [](WavSpec& s) { s.byteRate = 44100; }), "byte rate 44100"},
        {"half a frame",
         with(good,
              [](WavSpec& s) {
                  // Three more bytes make 7, which is three and a half 2-byte frames.
                  s.data.push_back(0);
                  s.data.push_back(0);
                  s.data.push_back(0);
              }),
         "not a whole number of frames"},
        {"no samples", with(good, [](WavSpec& s) { s.data.clear(); }), "no audio data"},
        {"unknown extensible sub-format",
         with(good,
              [](WavSpec& s) {
                  s.extensible = true;
                  // The format tag itself becomes 0xFFFE, so an error naming 7 shows that the
                  // sub-format was read.
                  s.format = 7;
              }),
         "unsupported sample format 7"},
    };
    for (const BadCase& c : cases) {
        auto result = WavDecoder::decode(c.bytes, "x");
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.name << ": got \"" << result.error() << "\"";
    }
}

}  // namespace
