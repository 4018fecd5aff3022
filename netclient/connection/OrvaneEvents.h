#pragma once
// The events of one connection, and the log events shared by all connections. Every event is raised on the main
// thread, inside EngineCallbacks::Tick or inside the operation that causes it.

#include "netclient/connection/Delegates.h"

namespace netclient {

class OrvaneEvents {
public:
    // The server accepted the connection; the argument is the payload of its hail.
    Delegates::DelegateOnOrvaneConnect OnOrvaneConnect;
    // An accepted connection ended.
    Delegates::DelegateOnOrvaneDisconnect OnOrvaneDisconnect;
    // The server refused the connection with a code and a message.
    Delegates::DelegateOnOrvaneApprovalResponse OnOrvaneApprovalResponse;
    // A message of the game's own protocol (internal code 0) with its external code and data.
    Delegates::DelegateOnOrvaneIncomingMessage OnOrvaneIncommingMessage;
    // At each network frame.
    Delegates::DelegateOnFrameUpdate OnFrameUpdate;
    // At the end of every Tick, with its delta time.
    Delegates::DelegateOnEngineUpdate OnEngineUpdate;

    // Room commands from the server.
    Delegates::DelegateOnOrvaneInstancesList OnOrvaneInstancesList;
    Delegates::DelegateOnOrvaneEnterInInstance OnOrvaneEnterInInstance;
    Delegates::DelegateOnOrvaneIncomingClient OnOrvaneIncomingClient;
    Delegates::DelegateOnOrvaneOutcomingClient OnOrvaneOutcomingClient;
    Delegates::DelegateOnOrvaneClientsUpdate OnOrvaneClientsUpdate;
    Delegates::DelegateOnExitInstance OnExitInstance;
    Delegates::DelegateOnChangeOwner OnChangeOwner;

    // A remote entity is to be built (see NetEntityManager::RemoteInstantiate).
    Delegates::DelegateOnOrvaneNetEntityInstantiate OnOrvaneNetEntityInstantiate;

    // Every diagnostic of the client library, as (publisher, message); see Log.
    static inline Delegates::DelegateOnOrvaneLogInfo OnOrvaneLogInfo;
    static inline Delegates::DelegateOnOrvaneLogWarning OnOrvaneLogWarning;
    static inline Delegates::DelegateOnOrvaneLogError OnOrvaneLogError;
};

}  // namespace netclient
