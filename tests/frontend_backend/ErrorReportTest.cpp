/*
 * Checks where the error-report address is loaded from and how the report text is put together.
 * ErrorReport keeps its address and version in static state, and the environment variable belongs
 * to the whole process, so the fixture resets them around the tests.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "frontend/backend/ErrorReport.h"

namespace frontend {
namespace {

class ErrorReportTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's directory.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("cellgate-error-report-" + std::to_string(getpid()));
    void SetUp() override {
        std::filesystem::create_directories(directory);
        // A variable inherited from the shell would win over the file.
        unsetenv(ErrorReport::kEnvironmentVariable);
    }
    void TearDown() override {
        std::filesystem::remove_all(directory);
        unsetenv(ErrorReport::kEnvironmentVariable);
        ErrorReport::setAddress("");
        ErrorReport::setApplicationVersion("");
    }
};

TEST_F(ErrorReportTest, TheAddressIsEmptyUnlessConfigured) {
    // load() has to replace an earlier address even when it finds neither a file nor a variable.
    ErrorReport::setAddress("stale");
    ErrorReport::load(directory);
    EXPECT_EQ(ErrorReport::address(), "");
}

TEST_F(ErrorReportTest, TheAddressComesFromTheDataDirectoryOrTheEnvironment) {
    // Only the first line counts, without its carriage return.
    std::ofstream(directory / ErrorReport::kFileName) << "https://chat.example/hooks/file-token\r\nignored\n";
    ErrorReport::load(directory);
    EXPECT_EQ(ErrorReport::address(), "https://chat.example/hooks/file-token");

    setenv(ErrorReport::kEnvironmentVariable, "https://chat.example/hooks/env-token", 1);
    // The file is still there, so this shows that the environment takes precedence.
    ErrorReport::load(directory);
    EXPECT_EQ(ErrorReport::address(), "https://chat.example/hooks/env-token");
}

TEST_F(ErrorReportTest, AReportNamesTheRequestTheErrorAndTheVersion) {
    ErrorReport::setApplicationVersion("1.4");
    EXPECT_EQ(ErrorReport::text("DownloadDialog", "Couldn't connect to server"),
              "DownloadDialog моя детекция ошибок | Couldn't connect to server | 1.4");
    EXPECT_EQ(ErrorReport::text("IventSpeedrunSendTime", ""), "IventSpeedrunSendTime моя детекция ошибок | 1.4");
}

}  // namespace
}  // namespace frontend
