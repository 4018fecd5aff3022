/*
 * Pins down the JSON text that records are written as and what the reader accepts, refuses and
 * reports. Writing gives compact text in declaration order; reading either makes a new record or
 * goes over an existing one, which a failed read leaves unchanged. Since several tests compare
 * written texts instead of records, the writer also serves as their equality check. Two tests go
 * below the public functions, to the tree reader and to an open document.
 */
#include <limits>

#include <gtest/gtest.h>

#include "TestRecords.h"
#include "engine/json/Record.h"

namespace {

using namespace testrecords;
namespace json = engine::json;

// Empty strings and lists are written out too, as "" and [], so the keys are present whatever the
// values.
TEST(RecordWrite, CompactWithKeysInDeclarationOrder) {
    DialogRecord record;
    record.DialogPackData.push_back({0, "Name", "Dialogue text", 2, false, "", ""});
    EXPECT_EQ(json::write(record),
              R"({"DialogPackData":[{"ID":0,"DialogName":"Name","DialogText":"Dialogue text","IDGolos":2,)"
              R"("AudioDownliad":false,"BotID":"","FileID":""}]})");
    EXPECT_EQ(json::write(MapRecord{}), R"({"SaveDataWall":[],"SaveDataObject":[]})");
}

TEST(RecordWrite, FloatNumbersInTheFloatTextForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {-2.0f, "-2.0"},
        {270.00002f, "270.0"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.677722E+07"},
        {1.5e-6f, "1.5E-06"},
        {1.0f / 3.0f, "0.3333333"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
        {std::numeric_limits<float>::infinity(), "3.402823E+38"},
        {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
    };
    for (const auto& c : cases) {
        Scalars record;
        record.value = c.value;
        std::string text = json::write(record);
        // The key in front and the comma behind pin the whole number; without the comma, "0.5"
        // would also match "0.55".
        EXPECT_NE(text.find(std::string("\"value\":") + c.text + ","), std::string::npos) << text;
        auto back = json::read<Scalars>(text);
        ASSERT_TRUE(back) << back.error();
        // The first writing may round, but the rounded number must then be stable: 1.677722E+07
        // reads back as 16777220 and is written the same way.
        EXPECT_EQ(json::write(back.value()), text);
    }
    SwatchesData swatches;
    swatches.Swatches.push_back({0, {1, 0, 0, 1}});
    EXPECT_EQ(json::write(swatches),
              R"({"Swatches":[{"SwatchNumber":0,"SwatchColor":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}}]})");
}

// Quotes, backslashes and control characters are escaped, while 0x7F, the slash and valid UTF-8 go
// out raw. The stray byte 0xFF is not valid UTF-8 and becomes the replacement character EF BF BD,
// so the output is still valid JSON.
TEST(RecordWrite, StringsEscapedAndNonAsciiRaw) {
    Entry entry;
    entry.D = {"{\"B\":[]}",
               "a\\b",
               "line\nnext\ttab\r\b\f",
               std::string("\x01\x1f\x7f", 3),
               "\xE2\x88\x9E",
               "\xD0\x98\xD0\xBC\xD1\x8F",
               "bad\xFF",
               "/"};
    EXPECT_EQ(json::write(entry),
              "{\"D\":[\"{\\\"B\\\":[]}\",\"a\\\\b\",\"line\\nnext\\ttab\\r\\b\\f\","
              "\"\\u0001\\u001f\x7f\",\"\xE2\x88\x9E\",\"\xD0\x98\xD0\xBC\xD1\x8F\","
              "\"bad\xEF\xBF\xBD\",\"/\"]}");
}

// One string holds JSON text itself, whose quotes must be escaped on writing and restored on
// reading. The lists differ in length, 10 and 11 strings for the two objects, and no length is
// imposed.
TEST(RecordRoundTrip, WrittenReadAndWrittenAgainIsIdentical) {
    MapRecord map;
    map.SaveDataWall.push_back({{{{"0", "10", "0", "-20"}}, {{"3", "1", "0", "0", "0", "4", "2", "0"}}, {{}}}});
    map.SaveDataObject.push_back({{"7", "1.5", "-0.3", "0", "0", "1", "0", "2",
                                   R"({"B":[{"ID":1,"Outp":0,"F_P":["0.5","0","1.25"]}]})", "\xE2\x88\x9E"}});
    map.SaveDataObject.push_back({{"9", "0", "0", "0", "0", "0", "0", "4", "", "0", "1.5,-2,3"}});
    std::string first = json::write(map);
    auto read = json::read<MapRecord>(first);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(json::write(read.value()), first);

    DialogRecord dialog;
    dialog.DialogPackData = {{0, "\xD0\xA0\xD0\xBE\xD0\xB1\xD0\xBE\xD1\x82", "\"Hi\"\n", 1, true, "123", "AbC_9"},
                             {3, "", "", 3, false, "", ""}};
    std::string text = json::write(dialog);
    auto back = json::read<DialogRecord>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(json::write(back.value()), text);
    EXPECT_EQ(back.value().DialogPackData[0].DialogText, "\"Hi\"\n");
    EXPECT_EQ(back.value().DialogPackData[1].ID, 3);
}

TEST(RecordRead, AcceptsOtherSpellingsOfTheSameValues) {
    auto read = json::read<DialogRecord>(
        " {\"DialogPackData\" : [ {\"FileID\":\"f\",\"ID\":5,\"DialogText\":\"\\u0416\\/\"} ] }\n");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(json::write(read.value()),
              R"({"DialogPackData":[{"ID":5,"DialogName":"","DialogText":"Ж/","IDGolos":0,"AudioDownliad":false,)"
              R"("BotID":"","FileID":"f"}]})");
    auto swatch = json::read<Colour>(R"({"r":1,"g":0.25,"b":2e-1,"a":-0})");
    ASSERT_TRUE(swatch);
    EXPECT_EQ(json::write(swatch.value()), R"({"r":1.0,"g":0.25,"b":0.2,"a":0.0})");
}

// A nested record is merged, so g becomes 1 while r, b and a stay. Unknown keys are skipped
// whatever their value, be it a nested list or null.
TEST(RecordRead, OverAnExistingRecordAbsentKeysKeepTheirValue) {
    Swatch swatch{4, {0.1f, 0.2f, 0.3f, 0.4f}};
    auto status = json::readOver(R"({"SwatchColor":{"g":1,"unknown":[1,{"x":2}]},"Other":{"a":null}})", swatch);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(swatch.SwatchNumber, 4);
    EXPECT_EQ(json::write(swatch), R"({"SwatchNumber":4,"SwatchColor":{"r":0.1,"g":1.0,"b":0.3,"a":0.4}})");

    Scalars scalars;
    scalars.values = {1, 2, 3};
    scalars.count = 9;
    ASSERT_TRUE(json::readOver(R"({"values":[5]})", scalars));
    EXPECT_EQ(scalars.values, std::vector<float>{5});  // a list is replaced, not merged
    EXPECT_EQ(scalars.count, 9u);
}

TEST(RecordRead, DuplicateKeyTakesTheLastValue) {
    auto read = json::read<DialogLine>(R"({"ID":1,"ID":2})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().ID, 2);
}

// The cases sit at the limits: 255 and 256 for an unsigned byte, 2^32 - 1 for count, the lowest
// 64-bit integer for seconds. 1e39 fits a double but not a float, and 1e400 not even a double.
// Out-of-range numbers are refused, not clamped, and 1 does not pass for true.
TEST(RecordRead, ScalarRanges) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"small":255})", true},
        {R"({"small":256})", false},
        {R"({"small":-1})", false},
        {R"({"count":4294967295})", true},
        {R"({"count":-1})", false},
        {R"({"seconds":-9223372036854775808})", true},
        {R"({"seconds":18446744073709551615})", false},
        {R"({"value":3.4028234e38})", true},
        {R"({"value":1e39})", false},
        {R"({"value":-1e39})", false},
        {R"({"value":1e400})", false},
        {R"({"flags":[true,false,true]})", true},
        {R"({"flags":[1]})", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(static_cast<bool>(json::read<Scalars>(text)), ok) << text;
}

struct Damaged {
    std::string text;
    std::string reason;  // a part of the expected reason
};

// Covers cut-off text, wrong types, broken syntax, bad UTF-8 and excessive nesting. Type errors
// carry the path to the value, so D[1] is the second string. The 100 brackets sit under a key
// MapRecord doesn't have and are refused all the same: the depth limit covers skipped values too.
TEST(RecordRead, DamagedTextFailsWithAReasonAndLeavesTheRecordAlone) {
    const Damaged cases[] = {
        {"", "unexpected end of input"},
        {R"({"SaveDataWall":[{"W":[{"D":["0","1")", "unexpected end of input"},
        {R"({"SaveDataWall":[{"W":[{"D":["0",1]}]}]})", "SaveDataWall[0].W[0].D[1]: expected a string"},
        {R"({"SaveDataWall":{"W":[]}})", "SaveDataWall: expected an array"},
        {R"({"SaveDataWall":[[]]})", "SaveDataWall[0]: expected an object"},
        {R"({"SaveDataObject":[{"D":null}]})", "SaveDataObject[0].D: expected an array"},
        {R"(["SaveDataWall"])", "expected an object"},
        {R"("text")", "expected an object"},
        {R"({"SaveDataWall":[]} x)", "syntax error"},
        {R"({"SaveDataWall":[],})", "syntax error"},
        {"{\"SaveDataObject\":[{\"D\":[\"\xFF\"]}]}", "UTF-8"},
        {"{\"SaveDataObject\":[{\"D\":[\"\xD0\"]}]}", "UTF-8"},
        {"{\"SaveDataObject\":[{\"D\":[\"a\nb\"]}]}", "control character"},
        {R"({"SaveDataObject":[{"D":["\ud800"]}]})", "surrogate"},
        {R"({'SaveDataWall':[]})", "syntax error"},
        {R"({"SaveDataWall":[]}/*c*/)", "syntax error"},
        {R"({"SaveDataWall":NaN})", "syntax error"},
        {std::string(R"({"x":)") + std::string(100, '[') + std::string(100, ']') + "}", "nested deeper than 64"},
        {std::string(200000, '['), "nested deeper than 64"},
        {std::string(200000, '{'), "nested deeper than 64"},
    };
    // Starts with content, since an empty record couldn't show whether a failed read had cleared
    // it.
    MapRecord original;
    original.SaveDataObject.push_back({{"keep"}});
    const std::string before = json::write(original);
    for (const auto& c : cases) {
        // A fresh copy for each text, so damage by one case can't hide in the next.
        MapRecord record = original;
        auto status = json::readOver(c.text, record);
        // The message shows 80 characters at most, because some texts are 200000 long.
        EXPECT_FALSE(status) << c.text.substr(0, 80);
        EXPECT_NE(status.error().find(c.reason), std::string::npos) << c.text.substr(0, 80) << " -> " << status.error();
        EXPECT_EQ(json::write(record), before);
        EXPECT_FALSE(json::read<MapRecord>(c.text));
    }
}

// An integer field refuses 1.0 as well as 1.5: the way the number is written counts, not its
// value. 2147483648 and -2147483649 lie one step outside the 32-bit range and get a different
// reason from a wrong type.
TEST(RecordRead, WrongTypesInAMixedRecord) {
    const Damaged cases[] = {
        {R"({"DialogPackData":[{"ID":"0"}]})", "DialogPackData[0].ID: expected an integer"},
        {R"({"DialogPackData":[{"ID":1.5}]})", "DialogPackData[0].ID: expected an integer"},
        {R"({"DialogPackData":[{"ID":1.0}]})", "DialogPackData[0].ID: expected an integer"},
        {R"({"DialogPackData":[{"ID":2147483648}]})", "DialogPackData[0].ID: integer out of range"},
        {R"({"DialogPackData":[{"ID":-2147483649}]})", "DialogPackData[0].ID: integer out of range"},
        {R"({"DialogPackData":[{"ID":0},{"AudioDownliad":"false"}]})",
         "DialogPackData[1].AudioDownliad: expected true or false"},
        {R"({"DialogPackData":[{"AudioDownliad":0}]})", "expected true or false"},
        {R"({"DialogPackData":[{"BotID":5}]})", "DialogPackData[0].BotID: expected a string"},
        {R"({"DialogPackData":[{"DialogName":null}]})", "DialogPackData[0].DialogName: expected a string"},
    };
    for (const auto& c : cases) {
        auto result = json::read<DialogRecord>(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << c.text << " -> " << result.error();
    }
}

// Both readers must give the same result, the same error text and the same record, so callers
// can't tell which one handled their text.
TEST(RecordRead, FastReaderAgreesWithTheTreeReader) {
    // Texts at the edges where the two parsers differ: the fast one refuses numbers beyond 64 bits, a byte order
    // mark and deep nesting outright, and keeps repeated keys side by side.
    const std::string nested64 = std::string(R"({"x":)") + std::string(63, '[') + std::string(63, ']') + "}";
    // The object is the first level: 63 brackets inside it make 64 levels, the 64 here make 65.
    const std::string nested65 = std::string(R"({"x":)") + std::string(64, '[') + std::string(64, ']') + "}";
    const std::string texts[] = {
        R"({"value":100000000000000000000,"count":7})",
        R"({"values":[1e2,-0,0.5e-3,123456789012345678901234567890]})",
        R"({"seconds":9223372036854775807,"count":4294967295})",
        R"({"seconds":9223372036854775808})",
        R"({"small":"x","small":3})",
        R"({"small":3,"small":"x"})",
        R"({"flags":[true],"flags":[false,false]})",
        "\xEF\xBB\xBF{\"count\":2}",
        R"({"values":[1,2,]})",
        R"({"value":1e400})",
        R"({"D":["\u0000","\udc00"]})",
        R"({"D":["\ud83d\ude00"]})",
        nested64,
        nested65,
    };
    for (const std::string& text : texts) {
        // Both start from the same non-default values, so a field that one reader wrongly resets
        // or half fills shows in the comparison.
        Scalars fast{1, 2, 3, 0.5f, {1.5f}, {true}};
        Scalars tree = fast;
        const auto fastStatus = json::readOver(text, fast);
        const auto treeStatus = json::detail::readOverTree(text, tree);
        EXPECT_EQ(fastStatus.ok(), treeStatus.ok()) << text;
        EXPECT_EQ(fastStatus.error(), treeStatus.error()) << text;
        EXPECT_EQ(json::write(fast), json::write(tree)) << text;

        // Entry reads the "D" texts, which Scalars skips as an unknown key, and skips the number
        // fields in turn. Each text is thus tried both as data and as something to pass over.
        Entry fastEntry{{"keep"}};
        Entry treeEntry = fastEntry;
        EXPECT_EQ(json::readOver(text, fastEntry).error(), json::detail::readOverTree(text, treeEntry).error());
        EXPECT_EQ(json::write(fastEntry), json::write(treeEntry)) << text;
    }
}

// The first SwatchNumber is a string and would fail by itself, but the later 3 replaces it before
// types matter. Repeated objects are not merged either: the first SwatchColor is dropped whole, so
// g is 0 and b is 1.
TEST(RecordRead, RepeatedKeyCountsOnlyWithItsLastValue) {
    auto read = json::read<Swatch>(R"({"SwatchNumber":"bad","SwatchColor":{"r":1,"r":0.5},"SwatchNumber":3})");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().SwatchNumber, 3);
    EXPECT_EQ(read.value().SwatchColor.r, 0.5f);
    auto over = json::read<Swatch>(R"({"SwatchColor":{"g":1},"SwatchColor":{"b":1}})");
    ASSERT_TRUE(over);
    EXPECT_EQ(json::write(over.value()), R"({"SwatchNumber":0,"SwatchColor":{"r":0.0,"g":0.0,"b":1.0,"a":0.0}})");
}

TEST(RecordRead, NestingLimitIsSixtyFourLevels) {
    auto nested = [](int levels) {
        return std::string(R"({"SaveDataWall":)") + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    // Entry has no SaveDataWall, so the lists are skipped and nothing but the depth can fail.
    Entry ignoresTheKey;
    EXPECT_TRUE(json::readOver(nested(64), ignoresTheKey));
    MapRecord record;
    // At 64 levels the text passes the limit and fails by type instead. At 65 the nesting is
    // reported, although the same type error is there as well.
    EXPECT_EQ(json::readOver(nested(64), record).error(), "SaveDataWall[0]: expected an object");
    EXPECT_NE(json::readOver(nested(65), record).error().find("nested deeper than 64"), std::string::npos);
}

// The second read happens while `open` still holds its parsed tree. Reading the first document
// only afterwards shows that its nodes and strings were not overwritten by the other parse.
TEST(RecordRead, ARecordReadWhileADocumentIsOpenLeavesThatDocumentIntact) {
    const json::DomDocument open(R"({"D":["first","second"]})");
    // root() must be checked before it is dereferenced below.
    ASSERT_TRUE(open.root());
    auto other = json::read<Entry>(R"({"D":["other"]})");
    ASSERT_TRUE(other);
    EXPECT_EQ(other.value().D, std::vector<std::string>{"other"});
    Entry first;
    ASSERT_TRUE(json::detail::readDocument(*open.root(), first));
    EXPECT_EQ(first.D, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
