#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "netclient/messages/Bytes.h"

namespace netclient {

// Another client of the current instance, as the server listed it.
struct RemoteClient {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::optional<Bytes> Data;  // game-defined
};

}  // namespace netclient
