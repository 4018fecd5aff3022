/*
 * Feeds argument lists to parseServerCommandLine and checks the result, which holds either the
 * parsed options or an error text. No server is started.
 */
#include <gtest/gtest.h>

#include "services/roomserver/ServerCommandLine.h"

namespace roomserver {
namespace {

TEST(ServerCommandLine, DefaultsListenOnLoopbackAtAFreePort) {
    // An empty list is valid, and port 0 stands for a free port chosen at bind time.
    const auto parsed = parseServerCommandLine({});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->config.host, "127.0.0.1");
    EXPECT_EQ(parsed->config.port, 0);
    EXPECT_EQ(parsed->config.appIdentifier, "Vorlith2\xD0\xA1hat");
    EXPECT_FALSE(parsed->help);
}

TEST(ServerCommandLine, ReadsEveryOption) {
    // The help flag doesn't discard the options read before it.
    const auto parsed = parseServerCommandLine({"--port", "8345", "--host", "0.0.0.0", "--app", "OrvaneNetwork",
                                                "--chat-history", "/tmp/backend.sqlite", "--help"});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->config.port, 8345);
    EXPECT_EQ(parsed->config.host, "0.0.0.0");
    EXPECT_EQ(parsed->config.appIdentifier, "OrvaneNetwork");
    EXPECT_EQ(parsed->chatHistory, "/tmp/backend.sqlite");
    EXPECT_TRUE(parsed->help);
}

TEST(ServerCommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Texts are compared in full. 70000 lies above 65535, and 12x shows that a number followed by
    // other characters is refused rather than read as 12.
    const Case cases[] = {
        {{"--port"}, "--port needs a value"},
        {{"--chat-history"}, "--chat-history needs a value"},
        {{"--port", "70000"}, "--port needs a number from 0 to 65535, not 70000"},
        {{"--port", "12x"}, "--port needs a number from 0 to 65535, not 12x"},
        {{"--verbose"}, "unknown argument --verbose"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseServerCommandLine(c.args);
        EXPECT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.error);
    }
}

}  // namespace
}  // namespace roomserver
