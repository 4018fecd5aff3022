#pragma once
// Decodes RIFF/WAVE bytes (downloaded voice lines, content sounds) into a clip. Accepts integer PCM of 8, 16,
// 24 or 32 bits and IEEE float of 32 or 64 bits, plain or in the extensible format. Anything malformed is
// refused with an error text instead of yielding a clip that would play as silence or noise.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace engine {

class WavDecoder {
public:
    // The clip named clipName, or a failure saying what is wrong when the bytes are no complete, self-consistent
    // WAV file (a header or chunk that claims more bytes than there are, sizes that disagree, an unknown sample
    // format, no samples at all).
    static Result<std::shared_ptr<AudioClip>> decode(std::span<const std::uint8_t> bytes, std::string clipName);
    static Result<std::shared_ptr<AudioClip>> decode(std::string_view bytes, std::string clipName);
};

}  // namespace engine
