// cellgate-backend: the reference back end for tests and local play.
//   cellgate-backend [--port N] [--db FILE] [--host ADDRESS]
// Port 0 (the default) picks a free port. The port in use is printed as the first line of standard output.
// Listens on 127.0.0.1 unless --host says otherwise; the database is in memory unless --db names a file.
// Stops on SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "services/backend/Backend.h"
#include "services/backend/BackendServer.h"
#include "services/backend/StrictNumbers.h"

namespace {

int usage(const std::string& problem) {
    std::cerr << "cellgate-backend: " << problem << "\nusage: cellgate-backend [--port N] [--db FILE] [--host ADDRESS]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    backend::BackendOptions options;
    std::string host = "127.0.0.1";
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage("missing value after " + std::string(arg));
        std::string value = argv[++i];
        if (arg == "--port") {
            auto parsed = backend::parseInt(value);
            if (!parsed || *parsed < 0 || *parsed > 65535) return usage("bad port " + value);
            port = *parsed;
        } else if (arg == "--db") {
            options.databasePath = value;
        } else if (arg == "--host") {
            host = value;
        } else {
            return usage("unknown argument " + std::string(arg));
        }
    }

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        backend::Backend backend(options);
        backend::BackendServer server(backend, host, port);
        server.start();
        std::cout << server.port() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& e) {
        std::cerr << "cellgate-backend: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
