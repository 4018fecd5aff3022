#pragma once
// The published pack being played, as the finish screen's grading reads it: its server id and its version stamp
// `Time`. The play loader holds the pack; it installs how to read it when it wakes, and the source counts only
// while that loader lives.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"

namespace play {

struct PlayedPack {
    std::int32_t id = 0;
    std::int32_t Time = 0;

    // Installs the loader's source of the pack; replaces an earlier one.
    static void install(engine::Behaviour& loader, std::function<PlayedPack()> read);
    // The pack of the live loader; absent when no loader lives.
    static std::optional<PlayedPack> current();
};

}  // namespace play
