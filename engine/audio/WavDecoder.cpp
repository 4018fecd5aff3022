/*
 * Turns WAV bytes into a clip in two stages. decode first walks the chunk list, checking each
 * claimed size against the bytes present, and remembers the fmt and data bodies. Then readFormat
 * validates the fmt fields, and sampleAt converts the data one sample at a time to floats from -1
 * to 1. The later steps do no checks of their own: they rely on the sizes and format having been
 * verified before.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail of the KSDATAFORMAT_SUBTYPE GUIDs; the first two bytes carry the plain format code.
constexpr std::uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

using Bytes = std::span<const std::uint8_t>;

// Builds the value from little-endian bytes whatever the host's byte order: 0x80 0xBB gives
// 0xBB80, 48000. The caller guarantees that the bytes exist.
std::uint16_t readU16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

std::uint32_t readU32(Bytes b, std::size_t at) {
    // Each byte is widened to unsigned first; shifting a promoted int left by 24 could reach its
    // sign bit.
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Compares exactly four characters, so "fmt " needs its trailing space.
bool hasId(Bytes b, std::size_t at, const char* id) { return std::memcmp(b.data() + at, id, 4) == 0; }

struct Format {
    std::uint16_t code = 0;  // kFormatPcm or kFormatFloat once resolved
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

using Decoded = Result<std::shared_ptr<AudioClip>>;

Decoded fail(std::string error) { return Decoded::failure(std::move(error)); }

// Reads the fmt chunk body; fails when the format is not one we play.
Result<> readFormat(Bytes body, Format& format) {
    if (body.size() < 16) return Result<>::failure("fmt chunk shorter than 16 bytes");
    format.code = readU16(body, 0);
    format.channels = readU16(body, 2);
    format.sampleRate = readU32(body, 4);
    format.byteRate = readU32(body, 8);
    format.blockAlign = readU16(body, 12);
    format.bitsPerSample = readU16(body, 14);
    // The extension must hold at least 22 bytes after its own 2-byte size field: 16 + 2 + 22 = 40.
    // The real format code sits at offset 24, followed by the 14 fixed bytes at 26, and replaces
    // the extensible code so that later checks see only PCM or float.
    if (format.code == kFormatExtensible) {
        if (body.size() < 40 || readU16(body, 16) < 22)
            return Result<>::failure("extensible fmt chunk shorter than 40 bytes");
        if (std::memcmp(body.data() + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return Result<>::failure("unsupported extensible sample format");
        format.code = readU16(body, 24);
    }
    if (format.code != kFormatPcm && format.code != kFormatFloat)
        return Result<>::failure("unsupported sample format " + std::to_string(format.code));
    if (format.channels == 0) return Result<>::failure("channel count 0");
    if (format.sampleRate == 0) return Result<>::failure("sample rate 0");
    bool pcmBits = format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
                   format.bitsPerSample == 32;
    bool floatBits = format.bitsPerSample == 32 || format.bitsPerSample == 64;
    if (format.code == kFormatPcm ? !pcmBits : !floatBits)
        return Result<>::failure("unsupported bits per sample " + std::to_string(format.bitsPerSample));
    // 16-bit stereo needs 2 * 2 = 4. As channels and bits are nonzero by now, a match also means
    // blockAlign is nonzero, which decode needs when it divides by it.
    if (format.blockAlign != format.channels * (format.bitsPerSample / 8))
        return Result<>::failure("block align " + std::to_string(format.blockAlign) + " does not match " +
                                 std::to_string(format.channels) + " channels of " +
                                 std::to_string(format.bitsPerSample) + " bits");
    // The product is taken modulo 2^32, like the field it is compared with; 48000 * 4 gives
    // 192000.
    if (format.byteRate != format.sampleRate * static_cast<std::uint32_t>(format.blockAlign))
        return Result<>::failure("byte rate " + std::to_string(format.byteRate) + " does not match the sample rate");
    // decode passes the rate to the clip as an int.
    if (format.sampleRate > static_cast<std::uint32_t>(INT32_MAX)) return Result<>::failure("sample rate out of range");
    return Result<>::success();
}

float sampleAt(Bytes data, std::size_t at, const Format& format) {
    if (format.code == kFormatFloat) {
        double value;
        if (format.bitsPerSample == 32) {
            float f;
            std::uint32_t raw = readU32(data, at);
            // Copies the bit pattern; a cast would convert the integer's value instead.
            std::memcpy(&f, &raw, sizeof f);
            value = f;
        } else {
            std::uint64_t raw = readU32(data, at) | (static_cast<std::uint64_t>(readU32(data, at + 4)) << 32);
            std::memcpy(&value, &raw, sizeof value);
        }
        // Samples beyond full scale or not numbers at all would wreck the mix.
        if (!std::isfinite(value)) return 0.0f;
        // Clamped while still a double, because a 64-bit sample may lie outside float's range.
        return static_cast<float>(value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value));
    }
    switch (format.bitsPerSample) {
    // 8-bit PCM is unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992.
    // The wider sizes are signed.
    case 8: return (static_cast<float>(data[at]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(readU16(data, at))) / 32768.0f;
    case 24: {
        std::int32_t value = static_cast<std::int32_t>(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16));
        // Extends the sign from bit 23: 0xFFFFFF minus 0x1000000 is -1.
        if (value & 0x800000) value -= 0x1000000;
        return static_cast<float>(value) / 8388608.0f;
    }
    // Only 32-bit PCM gets here, since readFormat admits no other size. A double holds every
    // 32-bit integer exactly, so rounding happens once, in the final cast.
    default: {
        double value = static_cast<std::int32_t>(readU32(data, at));
        return static_cast<float>(value / 2147483648.0);
    }
    }
}

}  // namespace

Decoded WavDecoder::decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    if (bytes.size() < 12) return fail("too short for a WAV header");
    if (!hasId(bytes, 0, "RIFF") || !hasId(bytes, 8, "WAVE")) return fail("not a RIFF WAVE file");
    // Counted in 64 bits so that a size near 2^32 cannot wrap. The field leaves out the first 8
    // bytes: 36 means a 44-byte file. Bytes after riffEnd are ignored.
    std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(readU32(bytes, 4));
    if (riffEnd > bytes.size()) return fail("RIFF size runs past the end of the data");
    Bytes riff = bytes.first(static_cast<std::size_t>(riffEnd));

    std::optional<Bytes> fmtBody;
    std::optional<Bytes> dataBody;
    std::size_t at = 12;
    // When the RIFF size ends before offset 12 the loop never runs, and decoding fails with "no
    // fmt chunk".
    while (at < riff.size()) {
        if (riff.size() - at < 8) return fail("chunk header cut off");
        std::uint64_t size = readU32(riff, at + 4);
        // The check above keeps this subtraction from going below zero.
        if (size > riff.size() - at - 8) return fail("chunk runs past the end of the data");
        Bytes body = riff.subspan(at + 8, static_cast<std::size_t>(size));
        // The first chunk of each kind wins; repeats and unknown chunks are skipped.
        if (hasId(riff, at, "fmt ") && !fmtBody) fmtBody = body;
        if (hasId(riff, at, "data") && !dataBody) dataBody = body;
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!fmtBody) return fail("no fmt chunk");
    if (!dataBody) return fail("no data chunk");

    // Read after the walk, so the data chunk may come before fmt.
    Format format;
    if (Result<> read = readFormat(*fmtBody, format); !read) return fail(read.error());
    if (dataBody->empty()) return fail("no audio data");
    if (dataBody->size() % static_cast<std::size_t>(format.blockAlign) != 0)
        return fail("data size " + std::to_string(dataBody->size()) + " is not a whole number of frames");

    // Bytes per sample, not per frame: channels stay interleaved. Eight bytes of 16-bit stereo
    // give 4 samples in 2 frames. The whole-frame check above means that the last read ends
    // exactly at the end of the data.
    std::size_t step = static_cast<std::size_t>(format.bitsPerSample / 8);
    std::vector<float> samples;
    samples.reserve(dataBody->size() / step);
    for (std::size_t offset = 0; offset < dataBody->size(); offset += step)
        samples.push_back(sampleAt(*dataBody, offset, format));
    auto clip = std::make_shared<AudioClip>(std::move(clipName), format.channels, static_cast<int>(format.sampleRate),
                                            std::move(samples));
    return Decoded::success(std::move(clip));
}

Decoded WavDecoder::decode(std::string_view bytes, std::string clipName) {
    // Views the same characters as unsigned bytes without copying them.
    return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), std::move(clipName));
}

}  // namespace engine
