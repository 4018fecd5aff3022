// cellgate-backend: the reference back end for tests and local play.
//   cellgate-backend [--port N] [--db FILE] [--host ADDRESS] [--public-origin URL] [--connections-per-address N]
//                    [--test-controls 1]
// Port 0 (the default) picks a free port. The port in use is printed as the first line of standard output.
// Listens on 127.0.0.1 unless --host says otherwise; the database is in memory unless --db names a file.
// Voice addresses start with --public-origin ("http://name:port"), by default the listening address.
// --test-controls 1 serves /TestIventSpeedrun, which opens and closes speed-run events for tests and local play;
// only on a loopback address.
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
    std::cerr << "cellgate-backend: " << problem
              << "\nusage: cellgate-backend [--port N] [--db FILE] [--host ADDRESS] [--public-origin URL]"
                 " [--connections-per-address N] [--test-controls 1]\n";
    return 2;
}

bool isLoopback(const std::string& host) { return host == "localhost" || host == "::1" || host.starts_with("127."); }

}  // namespace

int main(int argc, char** argv) {
    backend::BackendOptions options;
    backend::BackendServerOptions serving;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage("missing value after " + std::string(arg));
        std::string value = argv[++i];
        if (arg == "--port") {
            auto parsed = backend::parseInt(value);
            if (!parsed || *parsed < 0 || *parsed > 65535) return usage("bad port " + value);
            serving.port = *parsed;
        } else if (arg == "--db") {
            options.databasePath = value;
        } else if (arg == "--host") {
            serving.host = value;
        } else if (arg == "--public-origin") {
            if (!value.starts_with("http://") && !value.starts_with("https://"))
                return usage("the public origin is no http address: " + value);
            serving.publicOrigin = value;
        } else if (arg == "--connections-per-address") {
            auto parsed = backend::parseInt(value);
            if (!parsed || *parsed < 1) return usage("bad connection count " + value);
            serving.connectionsPerAddress = static_cast<std::size_t>(*parsed);
        } else if (arg == "--test-controls") {
            if (value != "0" && value != "1") return usage("--test-controls takes 0 or 1, not " + value);
            options.testControls = value == "1";
        } else {
            return usage("unknown argument " + std::string(arg));
        }
    }

    if (options.testControls && !isLoopback(serving.host))
        return usage("--test-controls 1 serves on a loopback address only, not " + serving.host);

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        backend::Backend backend(options);
        backend::BackendServer server(backend, serving);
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
