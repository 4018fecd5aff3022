#pragma once
// A program the journey runs beside the test: its standard output and error go to a log file the test reads, and
// it is stopped when the object goes.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace journey {

class ChildProcess {
public:
    // Starts program with the arguments, extra environment entries ("NAME=value") and its log file, in the folder
    // `workingDirectory`; throws std::runtime_error when it cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& log, const std::vector<std::string>& environment = {},
                 const std::filesystem::path& workingDirectory = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Whether it still runs.
    bool running();
    // Asks it to stop (SIGTERM), kills it when it has not stopped within `seconds`; its exit status, or -1 when a
    // signal ended it.
    int stop(double seconds = 10.0);
    // Everything it wrote so far.
    std::string log() const;

private:
    pid_t pid_ = -1;
    int status_ = 0;
    std::filesystem::path log_;
};

}  // namespace journey
