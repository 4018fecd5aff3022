// The map and links records read straight from their compact text must give exactly what the general record reader
// gives, and every other text must still read as before, with the same errors.

#include <bit>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "level/map/MapRecord.h"
#include "level/mechanisms/LinkRecord.h"

namespace {

using level::SaveDataJSON;
using level::SaveLayerMas;

std::string fileText(const std::string& path) {
    // Binary, so that the readers get the file's exact bytes. A file that cannot be opened gives
    // an empty text, which the caller has to check for.
    std::ifstream in(CELLGATE_SOURCE_DIR "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Float fields compared by their bits too, so -0 and 0 count as different.
void expectSameBits(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
    // Leaves this helper before the loop could index past the end of the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (float engine::Vector3::*axis : {&engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z})
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a[i].*axis), std::bit_cast<std::uint32_t>(b[i].*axis)) << i;
}

void expectSameLinks(const SaveLayerMas& a, const SaveLayerMas& b) {
    // Equality covers the whole record but takes -0 and 0 as equal in float fields, so the vectors
    // are compared again by their bits below.
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.B.size(), b.B.size());
    for (std::size_t i = 0; i < a.B.size(); ++i) {
        // Each single vector is wrapped in a list of one to go through the same bit comparison as
        // the wire's list.
        expectSameBits({a.B[i].F_N}, {b.B[i].F_N});
        expectSameBits(a.B[i].L_R, b.B[i].L_R);
    }
}

// The compact reader accepts the text and reads what the general reader reads.
void expectCompactReadsAsGeneral(const std::string& map) {
    auto general = engine::json::read<SaveDataJSON>(map);
    ASSERT_TRUE(general) << general.error();
    auto compact = level::readCompactMapRecord(map);
    ASSERT_TRUE(compact);
    ASSERT_EQ(*compact, general.value());
    std::size_t links = 0;
    for (const level::SaveDataObject& object : compact->SaveDataObject) {
        // Links are a record of their own, kept as text in an object's ninth string. The prefix is
        // tested because that place can hold other text: object 11 of largeMap has its quoted text
        // there. rfind from position 0 matches only at the start.
        if (object.D.size() < 9 || object.D[8].rfind("{\"B\":", 0) != 0) continue;
        ++links;
        auto generalLinks = engine::json::read<SaveLayerMas>(object.D[8]);
        ASSERT_TRUE(generalLinks) << generalLinks.error();
        auto compactLinks = level::readCompactLinkRecord(object.D[8]);
        ASSERT_TRUE(compactLinks) << object.D[8];
        expectSameLinks(*compactLinks, generalLinks.value());
    }
    // Inside the map the links' text is a string within a string, so its quotes appear escaped.
    // When the map holds such text, at least one object must have passed the filter above;
    // otherwise the link comparison would pass without having compared anything.
    if (map.find("\\\"B\\\"") != std::string::npos) {
        EXPECT_GT(links, 0u);
    }
}

TEST(CompactRecordRead, FixtureAndShippedMapsReadAsTheGeneralReaderReadsThem) {
    for (const char* path : {"tests/fixtures/pack/map-1.json", "tests/fixtures/pack/map-2.json",
                             "tests/fixtures/pack/map-3.json", "content/DefoltMap.txt"}) {
        SCOPED_TRACE(path);
        // Line ends at the end of the file are cut off first, because the compact reader declines
        // a text with anything after the closing brace.
        std::string map = fileText(path);
        while (!map.empty() && (map.back() == '\n' || map.back() == '\r')) map.pop_back();
        // An empty text here means the file was missing or blank.
        ASSERT_FALSE(map.empty());
        expectCompactReadsAsGeneral(map);
    }
}

// A map of published size: 300 sectors and 1,500 objects, a third of them with links of long wires, numbers of
// every form the writers make and texts with characters that need escapes.
SaveDataJSON largeMap() {
    SaveDataJSON map;
    for (int s = 0; s < 300; ++s) {
        level::SaveDataWalls& sector = map.SaveDataWall.emplace_back();
        // The first entry of a sector has four strings, the six after it eight each, so lists of
        // different lengths follow one another. Sector 2 starts with "0", "8", "0", "-8".
        sector.W.push_back({{"0", std::to_string(s * 4), "0", std::to_string(-s * 4)}});
        for (int f = 0; f < 6; ++f)
            sector.W.push_back(
                {{std::to_string(1 + f % 3), "0", "-2", "2", std::to_string(f % 4), "0", "0", f % 2 ? "1" : "0"}});
    }
    // Values that are easily lost between text and float: negative zero, a number close to the
    // largest float, and 1e-40, which is below the normal float range.
    const std::vector<float> odd = {0.0f, -0.0f, 90.0f, -0.5f, 1e-7f, 3.4e38f, -270.0f, 0.333333f, 1e-40f};
    for (int i = 0; i < 1500; ++i) {
        // Exactly eight strings, so that whatever is appended next lands in D[8], where the links
        // are looked for.
        level::SaveDataObject object{
            {std::to_string(30 + i % 7), std::to_string(i) + ".5", "-1.5", "1e-05", "0", "1", "3", std::to_string(i)}};
        if (i % 3 == 0) {
            SaveLayerMas links;
            // One to four links, so l stays below 4 and is a valid index into odd.
            for (int l = 0; l < 1 + i % 4; ++l) {
                level::SaveDataLayer link;
                // Gives both signs: object 714 has ID -2 and object 717 has ID 19.
                link.ID = i * 7 - 5000;
                link.Outp = l;
                link.F_P = {"0", std::to_string(-i), "3.5"};
                link.F_N = {odd[static_cast<std::size_t>(i) % odd.size()], odd[static_cast<std::size_t>(l)], -1.25f};
                std::vector<level::WireVertex> wire;
                // From 8 vertices up to 204, the latter when i % 50 is 49, as for object 99.
                for (int v = 0; v < 8 + (i % 50) * 4; ++v)
                    wire.push_back({{v * 0.125f, -v * 1.5f, 1000.0f + v}, {0, v % 9 < 4 ? 1.0f : 0.0f, odd[v % 9]}});
                level::writeWire(link, wire);
                links.B.push_back(std::move(link));
            }
            // The links are written to text first and stored as a string; writing the map then
            // escapes that text once more.
            object.D.push_back(engine::json::write(links));
            object.D.push_back("2.5");
        }
        // Holds a quote, a backslash and control characters, which must be escaped in the written
        // map. It follows the links where there are some: D[8] for object 11, D[10] for object 33.
        if (i % 11 == 0) object.D.push_back("a \"quoted\" text\\ with\ttab/slash\nand line\b\f\r");
        map.SaveDataObject.push_back(std::move(object));
    }
    return map;
}

TEST(CompactRecordRead, LargeMapReadsAsTheGeneralReaderReadsIt) {
    const std::string map = engine::json::write(largeMap());
    // Keeps the test honest about its size: a change to largeMap that shrinks the text below this
    // fails here.
    ASSERT_GT(map.size(), 400'000u);
    expectCompactReadsAsGeneral(map);
    auto read = level::readMapRecord(map);
    ASSERT_TRUE(read);
    // Writing the record that was read must give back the same text byte for byte, so nothing was
    // dropped or rounded on the way.
    EXPECT_EQ(engine::json::write(read.value()), map);
}

// Whatever the compact reader does with a text, readMapRecord and readLinkRecord give exactly what the general
// reader gives: the same value, or the same error.
template <class Record, class Read, class Compact>
void expectSameAsGeneral(const std::string& text, bool compactReads, Read read, Compact compact) {
    SCOPED_TRACE(text);
    auto general = engine::json::read<Record>(text);
    auto ours = read(text);
    // Checks separately which reader did the work. An expected false says only that the compact
    // reader declines the text; whether the text is valid is for the general reader to decide.
    EXPECT_EQ(compact(text).has_value(), compactReads);
    // Must agree before the values are compared, since a value exists only after a successful
    // read.
    ASSERT_EQ(ours.ok(), general.ok()) << ours.error() << " / " << general.error();
    EXPECT_EQ(ours.error(), general.error());
    if (ours) {
        EXPECT_EQ(ours.value(), general.value());
    }
}

TEST(CompactRecordRead, OtherMapTextsReadAsBefore) {
    struct Case {
        std::string text;
        bool compactReads;
    };
    // Closes the map after its walls, so that a case below only has to vary the wall part in front
    // of it.
    const std::string objects = R"(,"SaveDataObject":[{"D":["90","1","2","3","0","0","0"]}]})";
    // The compact form is the two fields in this order without spaces, in plain ASCII with
    // two-character escapes. Cases marked false step outside it in one way or another. In the raw
    // literals \n is a backslash and a letter, an escape the compact reader takes; in the
    // "raw\nline" case it is a real line break, which it declines.
    const Case cases[] = {
        {R"({"SaveDataWall":[],"SaveDataObject":[]})", true},
        {R"({"SaveDataWall":[{"W":[]}],"SaveDataObject":[{"D":[]}]})", true},
        {R"({"SaveDataWall":[{"W":[{"D":["0","0","0","0"]}]}])" + objects, true},
        {R"({"SaveDataWall":[{"W":[{"D":["a\"b\\c\/d\n\t"]}]}])" + objects, true},
        {R"({"SaveDataWall":[{"W":[{"D":["\u0041\u00e9"]}]}])" + objects, false},
        {"{\"SaveDataWall\":[{\"W\":[{\"D\":[\"caf\xc3\xa9\"]}]}]" + objects, false},
        {"{\"SaveDataWall\":[{\"W\":[{\"D\":[\"bad \xff byte\"]}]}]" + objects, false},
        {"{\"SaveDataWall\":[{\"W\":[{\"D\":[\"raw\nline\"]}]}]" + objects, false},
        {R"({"SaveDataWall":[{"W":[{"D":["\x"]}]}])" + objects, false},
        {R"({ "SaveDataWall" : [ ], "SaveDataObject" : [ ] })", false},
        {R"({"SaveDataObject":[],"SaveDataWall":[]})", false},
        {R"({"SaveDataWall":[])", false},
        {R"({"SaveDataWall":[],"SaveDataObject":[],"Extra":1})", false},
        {R"({"SaveDataWall":[],"SaveDataWall":[{"W":[]}],"SaveDataObject":[]})", false},
        {R"({"SaveDataWall":[{"W":[{"D":[1,2]}]}],"SaveDataObject":[]})", false},
        {R"({"SaveDataWall":[{"W":[{"D":null}]}],"SaveDataObject":[]})", false},
        {R"({"SaveDataWall":[{"W":[{"D":["0",]}]}],"SaveDataObject":[]})", false},
        {R"({"SaveDataWall":[{"W":[{"D":["0"]}]}],"SaveDataObject":[]} trailing)", false},
        {R"({"SaveDataWall":[{"W":[{"D":["unclosed]}]}],"SaveDataObject":[]})", false},
        {R"({"SaveDataWall":[],"SaveDataObject":[]})"
         "\n",
         false},
        {"", false},
        {"[]", false},
    };
    for (const Case& c : cases)
        expectSameAsGeneral<SaveDataJSON>(c.text, c.compactReads, level::readMapRecord, level::readCompactMapRecord);
}

TEST(CompactRecordRead, OtherLinkTextsReadAsBefore) {
    struct Case {
        std::string link;  // one entry of B
        bool compactReads;
    };
    // Completes an entry after its ID and Outp, so that the first cases vary only those two whole
    // numbers.
    const std::string rest = R"(,"F_P":["0","0","1"],"F_N":{"x":0.0,"y":0.0,"z":0.0},"X":["0"],"Y":["0"],"Z":["0"],)"
                             R"("L_R":[{"x":0.0,"y":1.0,"z":0.0}],"L_R_C":[1]})";
    // Stops right before the value of x, and tail closes F_N and the entry, so that a case
    // supplies the text of x, y and z.
    const std::string numbers = R"({"ID":3,"Outp":0,"F_P":[],"F_N":{"x":)";
    const std::string tail = R"(},"X":[],"Y":[],"Z":[],"L_R":[],"L_R_C":[]})";
    // Whole numbers are taken up to both ends of the 32-bit range, and 2147483648, one past it, is
    // declined, as are -0, 03, 3.0 and 1e2. Float fields take whole numbers and exponents too: the
    // 39-digit z is the largest float and is accepted, while 3.5e38 lies beyond it and is
    // declined.
    const Case cases[] = {
        {R"({"ID":3,"Outp":1)" + rest, true},
        {R"({"ID":-2147483648,"Outp":2147483647)" + rest, true},
        {R"({"ID":2147483648,"Outp":0)" + rest, false},
        {R"({"ID":99999999999999999999999,"Outp":0)" + rest, false},
        {R"({"ID":-0,"Outp":0)" + rest, false},
        {R"({"ID":03,"Outp":0)" + rest, false},
        {R"({"ID":3.0,"Outp":0)" + rest, false},
        {R"({"ID":1e2,"Outp":0)" + rest, false},
        {R"({"ID":"3","Outp":0)" + rest, false},
        {R"({"Outp":0,"ID":3)" + rest, false},
        {R"({"ID":3)" + rest, false},
        {R"({"ID":3,"Outp":0,"Extra":[])" + rest, false},
        {numbers + R"(-0.0,"y":5,"z":-1.5e+2)" + tail, true},
        {numbers + R"(1E-45,"y":0.1,"z":340282346638528859811704183484516925440)" + tail, true},
        {numbers + R"(3.5e38,"y":0,"z":0)" + tail, false},
        {numbers + R"(1e400,"y":0,"z":0)" + tail, false},
        {numbers + R"(1.,"y":0,"z":0)" + tail, false},
        {numbers + R"(.5,"y":0,"z":0)" + tail, false},
        {numbers + R"(+1,"y":0,"z":0)" + tail, false},
        {numbers + R"(01.5,"y":0,"z":0)" + tail, false},
        {numbers + R"(0,"z":0,"y":0)" + tail, false},
        {numbers + R"(0,"y":0)" + tail, false},
        {numbers + R"(NaN,"y":0,"z":0)" + tail, false},
    };
    for (const Case& c : cases) {
        // The entry is wrapped as the only member of B, which makes it a whole links record.
        expectSameAsGeneral<SaveLayerMas>("{\"B\":[" + c.link + "]}", c.compactReads, level::readLinkRecord,
                                          level::readCompactLinkRecord);
    }
    // Only the exact empty list is compact; one space after it is enough for the compact reader to
    // decline. The text becomes a std::string for the comparison because two char pointers would
    // compare by address.
    for (const char* text : {R"({"B":[]})", R"({"B":[]} )", R"({"B":{}})", R"({})", "{\"B\":[", "null"})
        expectSameAsGeneral<SaveLayerMas>(text, std::string(text) == R"({"B":[]})", level::readLinkRecord,
                                          level::readCompactLinkRecord);
}

}  // namespace
