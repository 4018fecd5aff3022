// Downloaded voice lines reach the WAV decoder unchecked: any bytes must give a clip or an error, and a clip
// must hold whole frames of finite samples in [-1, 1].

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = engine::WavDecoder::decode(std::span(data, size), "fuzz");
    if (result.ok() != result.error().empty()) std::abort();
    if (!result.ok()) return 0;
    const auto& samples = result.value()->data();
    if (samples.empty() || samples.size() % static_cast<std::size_t>(result.value()->channels()) != 0) std::abort();
    for (float s : samples)
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
    return 0;
}
