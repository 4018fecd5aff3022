#pragma once
// A voice recording that the back end hands out by address: the editor plays one back, play downloads every voice
// of a map. Only http and https addresses are fetched, and a recording counts only when it decodes as WAV within a
// size cap, so a broken reply never becomes a silent clip.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace frontend {

class VoiceRecording {
public:
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // True when the reply is an address the game may fetch: it starts with "http://" or "https://".
    static bool isAddress(std::string_view reply);
    // The clip of a fetched recording; a failure saying why when it is over kMaxBytes or no WAV.
    static engine::Result<engine::AudioClipRef> decode(std::span<const std::uint8_t> bytes, std::string clipName);
};

}  // namespace frontend
