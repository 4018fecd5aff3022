// cellgate-roomserver: the reference room server as a program. It prints the address it listens on and serves
// until it is interrupted or terminated.

#include <csignal>
#include <cstdio>
#include <iostream>

#include <pthread.h>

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

    roomserver::RoomServer server(commandLine->config);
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
