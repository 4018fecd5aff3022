/*
 * Starts the backend executable as a real child process and checks what a caller sees from
 * outside: the port line on stdout, the replies over HTTP, and the exit status. Child spawns in
 * its constructor; a test then reads firstLine() and ends with stop() or wait(). Two runs share
 * one database file, so the second shows what the first one kept.
 */
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace {

// The executable run as a child process: its stdout is read for the port line.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        args.insert(args.begin(), CELLGATE_BACKEND_EXE);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its copy of the write end, or firstLine() would block forever on a
        // child that exits without printing, because the pipe would never reach its end.
        close(out[1]);
        stdout_ = out[0];
    }
    ~Child() {
        if (pid_ > 0) stop();
        close(stdout_);
    }

    // The first line of its output; "" when it ended without one.
    std::string firstLine() {
        std::string line;
        char c;
        while (read(stdout_, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }
    // Sends SIGTERM and returns the exit status.
    int stop() {
        kill(pid_, SIGTERM);
        return wait();
    }
    // Clearing pid_ after reaping keeps the destructor from signalling a process id that may
    // already belong to another process. A child killed by a signal gives -1, so the 0 expected
    // after stop() means it caught SIGTERM and exited by itself.
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
};

std::string post(int port, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    return reply ? reply->body : "(no reply)";
}

TEST(BackendProcess, PrintsItsPortKeepsItsDatabaseAndStopsOnSigterm) {
    auto db = std::filesystem::temp_directory_path() / ("cellgate-backend-process-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(db);
    {
        Child child({"--port", "0", "--db", db.string()});
        int port = std::stoi(child.firstLine());
        EXPECT_EQ(post(port, "/Registration", "GoogleID=&MobileID=d&Name=Ann"), "ok");
        EXPECT_EQ(child.stop(), 0);
    }
    {
        // No --port here: the test reads whichever port is printed, then finds the player
        // registered in the first run.
        Child child({"--db", db.string()});
        int port = std::stoi(child.firstLine());
        EXPECT_NE(post(port, "/Avtorization", "GoogleID=&MobileID=d").find("\"PlayerName\":\"Ann\""),
                  std::string::npos);
        EXPECT_EQ(child.stop(), 0);
    }
    std::filesystem::remove(db);
}

TEST(BackendProcess, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "http"},
        {"--port", "70000"},
        {"--port"},
        {"--verbose", "1"},
        // The test controls move events and money: never for others than this machine.
        {"--test-controls", "1", "--host", "0.0.0.0"},
        {"--host", "192.168.1.5", "--test-controls", "1"}};
    for (const auto& args : cases) {
        Child child(args);
        EXPECT_EQ(child.firstLine(), "");
        // wait() sends no signal, so the child has to exit on its own, with status 2.
        EXPECT_EQ(child.wait(), 2);
    }
}

}  // namespace
