#pragma once
// The option keys live with the level model, so the start-up scene can write their defaults; play names them
// play::options.

#include "level/options/OptionKeys.h"

namespace play {
namespace options = level::options;
}  // namespace play
