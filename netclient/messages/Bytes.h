#pragma once

#include <cstdint>
#include <vector>

namespace netclient {

// A byte array as it goes on the wire.
using Bytes = std::vector<std::uint8_t>;

}  // namespace netclient
