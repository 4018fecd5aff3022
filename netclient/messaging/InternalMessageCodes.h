#pragma once

#include <cstdint>

namespace netclient {

// The first byte of every data message: which command of the library it carries (0 is the game's own protocol).
enum class InternalMessageCodes : std::uint8_t {
    routeServer = 0,
    routeInstance = 1,
    RouteNetEntity = 2,
    routeNetEntityAnim = 3,
    routeClient = 4,
    ClientConnectConfirm = 5,
    chat = 10,
    ChatSystem = 11,
    ConfirmEnterInInstance = 199,
    instanceCreate = 200,
    instanceList = 201,
    enterInInstance = 202,
    instanceSync = 203,
    updateClientsInInctance = 204,
    IncomingClient = 205,
    OutgoingClient = 206,
    OutInstance = 207,
    instanceChangeOwner = 208,
    netEntityInstantiate = 210,
    netEntitySyncTransform = 211,
    netEntityDestroy = 212,
    netEntityFrame = 213,
    netEntityFrameTransform = 214,
    netEntityChangeOwner = 215,
    netEntityOrvaneVars = 216,
    error = 250,
};

}  // namespace netclient
