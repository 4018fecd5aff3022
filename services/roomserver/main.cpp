// cellgate-roomserver: the reference room server as a program. It prints the address it listens on and serves
// until it is interrupted or terminated.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <pthread.h>

#include "services/backend/Backend.h"
#include "services/roomserver/RoomServer.h"
#include "services/roomserver/ServerCommandLine.h"

int main(int argc, char** argv) {
    const auto commandLine = roomserver::parseServerCommandLine({argv + 1, argv + argc});
    if (!commandLine) {
        std::cerr << commandLine.error() << '\n' << roomserver::serverUsage();
        return 2;
    }
    if (commandLine->help) {
        std::cout << roomserver::serverUsage();
        return 0;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The history lives in the back end's database; both programs open the file, SQLite serialises their writes.
    roomserver::RoomServerConfig config = commandLine->config;
    std::unique_ptr<backend::Backend> history;
    if (!commandLine->chatHistory.empty()) {
        try {
            history =
                std::make_unique<backend::Backend>(backend::BackendOptions{.databasePath = commandLine->chatHistory});
        } catch (const std::runtime_error& failure) {
            std::cerr << failure.what() << '\n';
            return 1;
        }
        config.recordChatLine = [&history](const std::string& sender, const std::string& text) {
            history->appendChatLine(sender, text);
        };
    }

    roomserver::RoomServer server(config);
    if (!server.start()) {
        std::cerr << "cannot listen on " << commandLine->config.host << ':' << commandLine->config.port << '\n';
        return 1;
    }
    std::cout << "listening on " << commandLine->config.host << ':' << server.port() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
