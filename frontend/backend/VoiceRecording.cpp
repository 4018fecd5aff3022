/*
 * Decides which replies count as addresses and turns fetched bytes into an audio clip.
 */
#include "frontend/backend/VoiceRecording.h"

#include <utility>

#include "engine/audio/WavDecoder.h"

namespace frontend {

bool VoiceRecording::isAddress(std::string_view reply) {
    return reply.starts_with("http://") || reply.starts_with("https://");
}

engine::Result<engine::AudioClipRef> VoiceRecording::decode(std::span<const std::uint8_t> bytes, std::string clipName) {
    // The size is checked before decoding, so an oversized recording costs no decoding work.
    // Exactly 16777216 bytes still passes.
    if (bytes.size() > kMaxBytes)
        return engine::Result<engine::AudioClipRef>::failure("the recording is larger than " +
                                                             std::to_string(kMaxBytes) + " bytes");
    auto clip = engine::WavDecoder::decode(bytes, std::move(clipName));
    if (!clip) return engine::Result<engine::AudioClipRef>::failure(clip.error());
    return engine::Result<engine::AudioClipRef>::success(std::move(clip).value());
}

}  // namespace frontend
