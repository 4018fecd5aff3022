#pragma once
// The room server's command line: --port N (0 picks a free port), --host ADDRESS (default 127.0.0.1), --app NAME
// (the application identifier, default the game chat's), --chat-history FILE (the back end's database, where
// relayed lines are kept for its chat history), --help.

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "services/roomserver/RoomServerConfig.h"

namespace roomserver {

struct ServerCommandLine {
    RoomServerConfig config;
    // The back end's database file that relayed lines are written to; empty: they are not kept.
    std::string chatHistory;
    bool help = false;
};

// Parses the arguments (without the program name). Fails, naming the argument, for a bad argument.
engine::Result<ServerCommandLine> parseServerCommandLine(const std::vector<std::string>& args);
std::string serverUsage();

}  // namespace roomserver
