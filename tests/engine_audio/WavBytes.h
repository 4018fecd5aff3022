/*
 * A WavSpec holds the header fields and sample bytes, and wavBytes turns it into a complete file
 * image. The fmt chunk is built first, then the body from "WAVE" onwards, and the RIFF header last
 * because its size field needs the finished body. The put helpers append in file order, low byte
 * first. Nothing is checked for consistency, so a contradictory spec comes out exactly as asked.
 */
#pragma once
// Builds WAV files byte by byte for the decoder tests, with every header field open to corruption.

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    std::vector<std::uint8_t> data;
    // Derived from the fields above unless set.
    std::int64_t blockAlign = -1;
    // Signed and 64 bits wide, so a test can force any 32-bit value, 0 included, while a negative
    // number means "derive it".
    std::int64_t byteRate = -1;
    std::int64_t riffSize = -1;
    std::int64_t dataSize = -1;
    // A size below 16 cuts fields off the end: 14 drops bitsPerSample. A larger one pads with
    // zeros. Ignored when extensible is set.
    std::uint32_t fmtSize = 16;
    bool extensible = false;                         // format becomes 0xFFFE with `format` as the sub-format
    std::vector<std::uint8_t> extraChunkBeforeData;  // a whole chunk, header included
};

// Keeps only the low 16 bits of v.
inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

inline void putId(std::vector<std::uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

inline std::vector<std::uint8_t> wavBytes(const WavSpec& s) {
    // Whole bytes per sample, so 12 bits count as 1. The byte rate below builds on the result,
    // forced or not.
    std::uint32_t blockAlign =
        s.blockAlign >= 0 ? static_cast<std::uint32_t>(s.blockAlign) : s.channels * (s.bitsPerSample / 8u);
    std::uint32_t byteRate = s.byteRate >= 0 ? static_cast<std::uint32_t>(s.byteRate) : s.sampleRate * blockAlign;
    std::uint32_t fmtSize = s.extensible ? 40 : s.fmtSize;
    std::vector<std::uint8_t> fmt;
    put16(fmt, s.extensible ? 0xFFFE : s.format);
    put16(fmt, s.channels);
    put32(fmt, s.sampleRate);
    put32(fmt, byteRate);
    put16(fmt, blockAlign);
    put16(fmt, s.bitsPerSample);
    if (s.extensible) {
        // The extension is 22 bytes: 2 + 4 + a 16-byte sub-format whose first 2 bytes are
        // `format`. With the 16 basic bytes and this length field that makes 40.
        put16(fmt, 22);
        put16(fmt, s.bitsPerSample);
        put32(fmt, s.channels == 2 ? 3 : 4);
        put16(fmt, s.format);
        const std::uint8_t tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), tail, tail + 14);
    }
    fmt.resize(fmtSize, 0);

    std::vector<std::uint8_t> body;
    putId(body, "WAVE");
    putId(body, "fmt ");
    put32(body, fmtSize);
    body.insert(body.end(), fmt.begin(), fmt.end());
    body.insert(body.end(), s.extraChunkBeforeData.begin(), s.extraChunkBeforeData.end());
    putId(body, "data");
    // A forced size changes only this field; the sample bytes that follow stay the same.
    put32(body, s.dataSize >= 0 ? static_cast<std::uint32_t>(s.dataSize) : static_cast<std::uint32_t>(s.data.size()));
    body.insert(body.end(), s.data.begin(), s.data.end());

    std::vector<std::uint8_t> out;
    putId(out, "RIFF");
    // Counts from "WAVE" on, 8 less than the file: 4 sample bytes give 4 + 24 + 8 + 4 = 40 in a
    // 48-byte file.
    put32(out, s.riffSize >= 0 ? static_cast<std::uint32_t>(s.riffSize) : static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace audiotest
