#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace netclient {

// A byte array as the send operations take it: std::nullopt is an absent array, an empty span a present empty one.
using DataView = std::optional<std::span<const std::uint8_t>>;

}  // namespace netclient
