/*
 * Reads the arguments one after another into a ServerCommandLine that starts with the defaults of
 * RoomServerConfig, and stops at the first bad one. An option given twice keeps its later value.
 */
#include "services/roomserver/ServerCommandLine.h"

#include <charconv>

namespace roomserver {

engine::Result<ServerCommandLine> parseServerCommandLine(const std::vector<std::string>& args) {
    using Parsed = engine::Result<ServerCommandLine>;
    ServerCommandLine parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            // Reading goes on, so a bad argument after --help still fails.
            parsed.help = true;
            continue;
        }
        if (arg != "--port" && arg != "--host" && arg != "--app" && arg != "--chat-history")
            return Parsed::failure("unknown argument " + arg);
        if (i + 1 >= args.size()) return Parsed::failure(arg + " needs a value");
        // Moves past the value, so it is not read as an option itself.
        const std::string& value = args[++i];
        if (arg == "--host") {
            parsed.config.host = value;
        } else if (arg == "--app") {
            parsed.config.appIdentifier = value;
        } else if (arg == "--chat-history") {
            parsed.chatHistory = value;
        } else {
            unsigned port = 0;
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), port);
            // The whole value must be the number: "80x" stops short of the end, "-1" and an empty
            // value do not parse, and 70000 is over the limit. The cast below therefore loses
            // nothing.
            if (status != std::errc() || end != value.data() + value.size() || port > 0xFFFF)
                return Parsed::failure("--port needs a number from 0 to 65535, not " + value);
            parsed.config.port = static_cast<std::uint16_t>(port);
        }
    }
    return Parsed::success(std::move(parsed));
}

// The defaults are written out in this text, so they must change along with RoomServerConfig.
std::string serverUsage() {
    return "usage: cellgate-roomserver [--port N] [--host ADDRESS] [--app NAME] [--chat-history FILE]\n"
           "  --port N        UDP port to listen on; 0 (the default) picks a free one and prints it\n"
           "  --host ADDRESS  interface to listen on (default 127.0.0.1, this machine only)\n"
           "  --app NAME      application identifier clients must use (default the game's chat)\n"
           "  --chat-history FILE  the back end's database: relayed lines are kept there for its chat history\n";
}

}  // namespace roomserver
