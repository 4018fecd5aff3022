/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples. All numbers pass
 * through put16 and put32, which write the lowest byte first, as RIFF demands, whatever the host's
 * byte order.
 */
#include "services/backend/WavTone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace backend {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string wavTone(double seconds, double frequency) {
    constexpr std::uint32_t kRate = 8000;
    // A negative length counts as 0 and gives a header with no samples.
    auto samples = static_cast<std::uint32_t>(std::max(0.0, seconds) * kRate);
    std::uint32_t dataBytes = samples * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    const double fade = kRate * 0.02;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The gain ramps over 160 samples at both ends to avoid clicks: sample 0 has gain 0,
        // sample 80 has 0.5, and the last sample is 0 again.
        double edge = std::min({1.0, i / fade, (samples - 1 - i) / fade});
        double value = 0.3 * edge * std::sin(2 * std::numbers::pi * frequency * i / kRate);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)));
    }
    return out;
}

}  // namespace backend
