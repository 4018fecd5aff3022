#include <gtest/gtest.h>

#include "engine/text/NumberFormat.h"

namespace {

struct FormatCase {
    const char* pattern;
    float value;
    const char* text;
};

TEST(NumberFormat, PicturesOfZerosGiveTheirPlacesAndLeastWholeDigits) {
    const FormatCase cases[] = {
        {"{0:0}", 2.4f, "2"},
        {"{0:0}", 2.5f, "3"},  // halves away from zero, as labels round
        {"{0:0.0}", 0.25f, "0.3"},
        {"{0:0.00}", 0.123f, "0.12"},
        {"{0:0.00}", 1.5f, "1.50"},
        {"{0:00}", 7.0f, "07"},
        {"{0:00}", -7.0f, "-07"},
        {"{0:000.0}", 3.14f, "003.1"},
        {"{0:0.0}", -0.04f, "0.0"},  // no sign on a zero
        {"Speed {0:0.0} s", 2.0f, "Speed 2.0 s"},
        {"{0:0} of {0:0.0}", 1.0f, "1 of 1.0"},
        {"{0}", 0.5f, "0.5"},
        {"{0:#.##}", 0.5f, "0.5"},  // not a picture of zeros: the float text
        {"{0:0.}", 0.5f, "0.5"},
        {"no placeholder", 1.0f, "no placeholder"},
        {"open {0", 1.0f, "open {0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(engine::text::formatNumber(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

}  // namespace
