/*
 * Writes Url.txt into temporary content for each case and checks that the address read back has
 * lost the spaces and line ends around it.
 */
#include <gtest/gtest.h>

#include "frontend/backend/BackendAddress.h"
#include "tests/engine_resources/TempContent.h"

namespace {

TEST(BackendAddress, TheShippedAddressIsReadWithoutTheWhiteSpaceAroundIt) {
    struct Case {
        const char* file;
        const char* address;
    };
    for (const Case& c : {Case{"http://127.0.0.1:5000", "http://127.0.0.1:5000"},
                          Case{"http://127.0.0.1:5000\n", "http://127.0.0.1:5000"},
                          Case{"  http://host.example\r\n\r\n", "http://host.example"}, Case{"\n", ""}}) {
        SCOPED_TRACE(c.file);
        TempContent content;
        content.write("Url.txt", c.file);
        // With no source installed, current() has to answer from the file just written.
        frontend::BackendAddress::setSource({});
        EXPECT_EQ(frontend::BackendAddress::current(), c.address);
    }
}

}  // namespace
