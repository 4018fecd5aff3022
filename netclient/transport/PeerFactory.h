#pragma once

#include <functional>
#include <memory>

#include "netclient/transport/IClientPeer.h"
#include "netclient/transport/PeerSettings.h"

namespace netclient::transport {

// Makes the client peer of a connection when it first connects. Returns null when no peer can be made.
using PeerFactory = std::function<std::unique_ptr<IClientPeer>(const PeerSettings&)>;

}  // namespace netclient::transport
