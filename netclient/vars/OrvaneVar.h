#pragma once

#include <cstdint>

namespace netclient {

// The mark of a synchronised variable: its id, unique within one entity, whether the owner sends its changes and
// whether received values are written into it.
struct OrvaneVar {
    std::uint8_t Id = 0;
    bool SendChanges = false;
    bool AcceptChanges = false;
};

}  // namespace netclient
