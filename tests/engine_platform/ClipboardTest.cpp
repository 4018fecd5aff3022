#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"

namespace {

TEST(Clipboard, KeepsTheTextAndHandsItToTheInstalledWriterOnly) {
    std::vector<std::string> written;
    engine::Clipboard::setText("kept alone");
    EXPECT_EQ(engine::Clipboard::text(), "kept alone");
    engine::Clipboard::setWriter([&written](const std::string& text) { written.push_back(text); });
    engine::Clipboard::setText("Pub12end");
    engine::Clipboard::setWriter({});
    engine::Clipboard::setText("after");
    EXPECT_EQ(written, std::vector<std::string>{"Pub12end"});
    EXPECT_EQ(engine::Clipboard::text(), "after");
}

}  // namespace
