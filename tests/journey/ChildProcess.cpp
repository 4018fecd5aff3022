/*
 * Starts a program by fork and exec with its output sent to a log file, and ends it by signal.
 * running() also collects the exit status once the child has ended and then sets pid_ to -1;
 * stop() and the destructor rely on that mark to signal no process that is already gone.
 */
#include "tests/journey/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace journey {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& log, const std::vector<std::string>& environment,
                           const std::filesystem::path& workingDirectory)
    : log_(log) {
    // Everything the child needs is built before the fork: after it, only async-signal-safe calls.
    std::vector<std::string> args{program.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers lead into args, so args must not grow or change from here on.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The test's own environment, with the extra entries in place of same-named ones.
    std::vector<std::string> entries = environment;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text(*entry);
        std::string_view name = text.substr(0, text.find('='));
        bool replaced = false;
        // The "=" makes the whole name count: an extra "PATHS=x" does not replace PATH.
        for (const std::string& extra : environment) replaced = replaced || extra.starts_with(std::string(name) + "=");
        if (!replaced) entries.emplace_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // Opened before the fork, so a relative log path is taken from the test's folder. The
    // descriptor closes on exec, while its copies made by dup2 stay open.
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) throw std::runtime_error("cannot write the log " + log.string());
    std::string folder = workingDirectory.string();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        // A relative program path is resolved after this change of folder. _exit skips the test's
        // own exit handlers and buffers; a failed exec shows as status 127.
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out);
    if (pid_ < 0) throw std::runtime_error("cannot start " + program.string());
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    // Zero means that the child still runs; otherwise it has been reaped and its status kept.
    if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

// After the child has been reaped, a further call sends nothing and returns the kept status.
int ChildProcess::stop(double seconds) {
    if (running()) {
        ::kill(pid_, SIGTERM);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (running()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string ChildProcess::log() const {
    std::ifstream in(log_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace journey
