// The chat's text rules: typed lines, reply quotes, share-code links and the history comparison.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/chat/ChatMessage.h"
#include "frontend/chat/ChatText.h"
#include "frontend/chat/ShatControler.h"
#include "netclient/messages/Bytes.h"

namespace {

using frontend::ChatMessage;
using frontend::ChatText;
using frontend::ShatControler;

// Each letter takes two bytes, 60 in all, so a cut counted in bytes gives a different result from
// one counted in letters.
const std::string kCyrillic30 =  // "абвгдеёжзийклмнопрстуфхцчшщъыьэ" cut to 30 letters
    "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD1\x91\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9\xD0\xBA\xD0\xBB\xD0\xBC"
    "\xD0\xBD\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82\xD1\x83\xD1\x84\xD1\x85\xD1\x86\xD1\x87\xD1\x88\xD1\x89\xD1\x8A"
    "\xD1\x8B\xD1\x8C";

// Whatever stands between < and > goes, known tag or not: "2 < 3 > 1" loses "< 3 >" and keeps the
// space on either side, which leaves two spaces.
TEST(ChatText, TypedLinesLoseEveryTag) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b></b>", ""},       {"a<i>b", "ab"},    {"<color=red>hi</color> all", "hi all"},
        {"2 < 3 > 1", "2  1"}, {"plain", "plain"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(ChatText::typedLine(typed), sent) << typed;
}

TEST(ChatText, AReplyQuotesTwentyTwoCharactersOfTheLineWithoutItsOwnQuote) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(ChatText::answered(letters), "abcdefghijklmnopqrstuv");
    // The three dots come from quote; answered returns just the 22 letters, a to v.
    EXPECT_EQ(ChatText::quote("Ann", ChatText::answered(letters)),
              "<size=13>\r\n   \xE2\x95\x94\xE2\x95\x90\xE2\x95\x90 <color=#B48BD5>Ann</color>  "
              "<color=#D9D9D9>abcdefghijklmnopqrstuv...</color>\r\n\r\n</size>");
    // Line breaks go first, then the quote the line held; characters are code points, never cut bytes.
    EXPECT_EQ(ChatText::answered("<size=13>\r\n   old quote</size>hi\r\nthere"), "hithere");
    // 22 letters of two bytes are 44 bytes. A cut at 22 bytes would keep only 11 letters.
    const std::string cut = ChatText::answered(kCyrillic30);
    EXPECT_EQ(cut, kCyrillic30.substr(0, 44));
    EXPECT_EQ(ChatText::answered("short"), "short");
}

// The code is what stands between "Pub" and "end"; its letters are dropped and its digits joined,
// so "4x2y" gives 42 and "0007" gives 7.
TEST(ChatText, ShareCodesLinkTheirDigitsAsThePackId) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> link;
    };
    const Case cases[] = {
        {"try Pub4x2yend now", 42},
        {"Pub0007end", 7},
        {"Pub is not followed by a digit before the end", std::nullopt},
        {"Pub99999999999end", std::nullopt},  // beyond a 32-bit int
        {"Pub12\nend", std::nullopt},         // a code stays on one line
        {"no code", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> code = ChatText::shareCode(c.text);
        // A text without a code and a code that gives no number both end as nullopt, so the table
        // does not tell which of the two steps refused.
        const std::optional<std::int32_t> link = code ? ChatMessage::LinkPese(*code) : std::nullopt;
        EXPECT_EQ(link, c.link);
    }
    // Both occurrences are wrapped, not just the first. The link carries the number 42 while the
    // reader still sees the code as typed.
    EXPECT_EQ(ChatText::linked("try Pub4x2yend or Pub4x2yend", "4x2y", 42),
              "try <color=#025D7D><link=\"42\"><i><u>Pub4x2yend</u></i></link></color> or "
              "<color=#025D7D><link=\"42\"><i><u>Pub4x2yend</u></i></link></color>");
    EXPECT_EQ(ChatText::cell("Ann", "hi"),
              "<size=17><color=#B48BD5>Ann</color></size>\r\n<size=15><color=#D9D9D9>hi</color></size>");
}

// Lists are compared position by position and the surplus of the longer one is added. For {x, y}
// against {x, z, w}, position 1 differs and one line is extra, which makes 2.
TEST(ChatText, CountDifferencesCountsChangedPositionsAndTheLengthDifference) {
    const ShatControler::PackData x{"Ann", "x"}, y{"Ann", "y"}, z{"Ann", "z"}, w{"Bob", "w"};
    const ShatControler::PackData xFromBob{"Bob", "x"};
    struct Case {
        std::vector<ShatControler::PackData> a, b;
        int differences;
    };
    // A changed sender counts even when the text is equal, and the surplus counts whichever list
    // is longer: three lines against none give 3 both ways.
    const Case cases[] = {
        {{x, y}, {x, z, w}, 2}, {{x, y}, {x, y}, 0}, {{}, {x, y, z}, 3}, {{x}, {xFromBob}, 1}, {{x, y, z}, {}, 3},
    };
    for (const Case& c : cases) {
        ShatControler::SaveDataJSON a, b;
        a.PackData = c.a;
        b.PackData = c.b;
        EXPECT_EQ(ShatControler::CountDifferences(a, b), c.differences);
    }
}

// The id comes first as four bytes, lowest first, so 7 is 07 00 00 00. Then come the name's
// length, 3, and its letters. A change of order or width here changes what the server is sent on
// connecting.
TEST(ChatText, TheHailHoldsThePlayersIdAndName) {
    frontend::AuthenticationManager::PlayerData bob;
    bob.id = 7;
    bob.PlayerName = "Bob";
    EXPECT_EQ(ShatControler::HailPayload(bob).Data(), (netclient::Bytes{0x07, 0, 0, 0, 0x03, 0x42, 0x6F, 0x62}));
}

}  // namespace
