/*
 * Checks the navigation map file format in both directions: Encode against literal bytes, Decode
 * against expected contents, and both together in a round trip. A file has three optional parts:
 * name, layer table and node records. Small helpers assemble nested fields from bytes or encode
 * just one part, so that a case shows only what it is about. The golden bytes fix what is written;
 * the reader tests then cover absent, reordered, unknown and unusable fields.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/file/NavigationMapCodec.h"
#include "tests/navigation/MapFixture.h"

namespace navigation {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::layer;
using testing::record;

// Taking ints lets literals, characters and computed lengths stand in one list; a computed length
// would be a narrowing error in a braced list of bytes. Values must lie in 0 to 255, as the cast
// drops higher bits.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A length-delimited field with a one-byte length.
Bytes field(int tag, const Bytes& body) { return concat({bytes({tag, static_cast<int>(body.size())}), body}); }

// Writes a file with only a layer table. The table needs to live only for the call, as the result
// holds its own bytes.
Bytes encodeLayers(std::vector<OrvaneMapLayer> layers) {
    OrvaneMapLayerManager table(std::move(layers));
    return NavigationMapCodec::Encode(std::nullopt, &table, std::nullopt);
}

Bytes encodeRecords(std::vector<OrvaneNodeFile> records) {
    return NavigationMapCodec::Encode(std::nullopt, nullptr, std::move(records));
}

// A plain layer still writes five fields: id, walkable, height, transparent and cost. The last
// four are at their defaults, but these are not zero, so they are written anyway.
const Bytes kDefaultLayer1 =
    bytes({0x08, 0x01, 0x18, 0x01, 0x25, 0x00, 0x00, 0x80, 0x3F, 0x28, 0x01, 0x5D, 0x00, 0x00, 0x80, 0x3F});

// Layer 1, cell (3, 0), at (3, 0, 1.5), id 2, size 1, links [3, 1].
OrvaneNodeFile sampleRecord() {
    // Size keeps its default of 1, which is written; IndexZ and Y stay 0 and are left out.
    OrvaneNodeFile r;
    r.Layer = 1;
    r.IndexX = 3;
    r.X = 3;
    r.Z = 1.5f;
    r.Id = 2;
    r.Links = std::vector<std::uint32_t>{3, 1};
    return r;
}

// Each link has its own tag, so [3, 1] ends the record as 0x50 0x03 0x50 0x01 and not as one
// packed block.
const Bytes kSampleRecord = bytes({0x08, 0x01, 0x10, 0x03, 0x25, 0x00, 0x00, 0x40, 0x40, 0x35, 0x00,
                                   0x00, 0xC0, 0x3F, 0x38, 0x02, 0x48, 0x01, 0x50, 0x03, 0x50, 0x01});

NavigationMapContents decode(const Bytes& file) {
    NavigationMapContents contents;
    engine::Result<> decoded = NavigationMapCodec::Decode(file, contents);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns something.
    EXPECT_TRUE(decoded.ok()) << decoded.error();
    return contents;
}

TEST(NavigationMapCodec, WritesGoldenBytes) {
    OrvaneMapLayer everything;
    everything.Id = 2;
    everything.Name = "a";
    everything.IsWalkable = false;
    everything.HeightWalkable = 0.5f;
    everything.Transparent = false;
    // 255 needs two bytes, 0xFF 0x01, since each byte carries seven bits: 127 + 1 x 128. B stays 0
    // and is not written, so the tags go from 0x38 to 0x48.
    everything.R = 255;
    everything.G = 1;
    everything.ExcludeGraph = true;
    everything.Cut = true;
    everything.Cost = 2;
    everything.ProjectionLower = true;
    everything.IgnoreProjection = true;
    OrvaneMapLayer blocked = layer(1, false, 0);
    OrvaneMapLayerManager table({layer(1)});
    // A table without layers is not the same as a null table: the first writes a field of length
    // 0, the second writes nothing.
    OrvaneMapLayerManager emptyTable;

    struct Case {
        std::string name;
        Bytes actual;
        Bytes expected;
    };
    const Case cases[] = {
        {"empty map", NavigationMapCodec::Encode(std::nullopt, nullptr, std::nullopt), {}},
        {"name only", NavigationMapCodec::Encode("Nav", nullptr, std::nullopt), bytes({0x0A, 0x03, 'N', 'a', 'v'})},
        {"empty name is still written", NavigationMapCodec::Encode("", nullptr, std::nullopt), bytes({0x0A, 0x00})},
        {"empty table is still written", NavigationMapCodec::Encode(std::nullopt, &emptyTable, std::nullopt),
         bytes({0x12, 0x00})},
        {"empty record list is not written", encodeRecords({}), {}},
        {"default layer", encodeLayers({layer(1)}), field(0x12, field(0x0A, kDefaultLayer1))},
        {"false and 0 are written for the non-zero defaults", encodeLayers({blocked}),
         field(0x12, field(0x0A, bytes({0x08, 0x01, 0x18, 0x00, 0x25, 0x00, 0x00, 0x80, 0x3F, 0x28, 0x01, 0x5D, 0x00,
                                        0x00, 0x00, 0x00})))},
        {"every layer field", encodeLayers({everything}),
         field(0x12, field(0x0A, bytes({0x08, 0x02, 0x12, 0x01, 'a',  0x18, 0x00, 0x25, 0x00, 0x00, 0x00,
                                        0x3F, 0x28, 0x00, 0x30, 0xFF, 0x01, 0x38, 0x01, 0x48, 0x01, 0x50,
                                        0x01, 0x5D, 0x00, 0x00, 0x00, 0x40, 0x60, 0x01, 0x68, 0x01})))},
        {"node record", encodeRecords({sampleRecord()}), field(0x1A, kSampleRecord)},
        {"whole small map", NavigationMapCodec::Encode("Nav", &table, std::vector{sampleRecord()}),
         concat({bytes({0x0A, 0x03, 'N', 'a', 'v'}), field(0x12, field(0x0A, kDefaultLayer1)),
                 field(0x1A, kSampleRecord)})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(NavigationMapCodec, LeavesOutZeroNumbersIncludingNegativeZero) {
    OrvaneNodeFile zeros;
    // Negative zero compares equal to 0, so it is left out in spite of its sign bit.
    zeros.X = -0.0f;
    zeros.Size = 0;
    zeros.Links = std::vector<std::uint32_t>{};
    // Size 0 and an empty link list are not written either, so only the (empty) record remains.
    EXPECT_EQ(encodeRecords({zeros}), bytes({0x1A, 0x00}));
}

TEST(NavigationMapCodec, RoundTripKeepsEveryStoredValue) {
    OrvaneMapLayer named = layer(7, false, 0);
    named.Name = "Stairs";
    named.HeightWalkable = 0;
    named.Transparent = false;
    named.B = 200;
    // Layer id 1 appears twice on purpose: the codec stores the list as it is, and refusing
    // repeated ids is not its task.
    OrvaneMapLayerManager table({layer(1), named, layer(1, true, 3)});
    // 65535 and 4294967295 are the largest values of their 16-bit and 32-bit types.
    OrvaneNodeFile parent = record(1, 65535, 0, -2.5f, 7, std::vector<std::uint32_t>{2, 4294967295u});
    parent.Size = 31;
    // The child has no link list instead of an empty one, because an empty list is not written and
    // would read back as none.
    OrvaneNodeFile child = record(2, 1, 2, 1e-30f, 255, std::nullopt);
    child.Parent = 1;
    std::vector<OrvaneNodeFile> records{parent, child};

    Bytes file = NavigationMapCodec::Encode("Ünïcode", &table, records);
    NavigationMapContents contents = decode(file);
    EXPECT_EQ(contents.Name, "Ünïcode");
    ASSERT_NE(contents.Layers, nullptr);
    EXPECT_EQ(contents.Layers->List, table.List);
    EXPECT_EQ(contents.SaveNode, records);
    // Encoding what was read must give the same bytes again, so loading and saving a map does not
    // change the file.
    EXPECT_EQ(NavigationMapCodec::Encode(contents.Name, contents.Layers.get(), contents.SaveNode), file);
}

TEST(NavigationMapCodec, ReaderFillsDefaultsForAbsentFields) {
    // Layer 5 with nothing else; a record with only its id.
    NavigationMapContents contents =
        decode(concat({field(0x12, field(0x0A, bytes({0x08, 0x05}))), field(0x1A, bytes({0x38, 0x01}))}));
    EXPECT_FALSE(contents.Name.has_value());
    ASSERT_EQ(contents.Layers->List.size(), 1u);
    const OrvaneMapLayer& read = contents.Layers->List[0];
    EXPECT_EQ(read.Id, 5);
    EXPECT_TRUE(read.IsWalkable);
    EXPECT_EQ(read.HeightWalkable, 1.0f);
    EXPECT_TRUE(read.Transparent);
    EXPECT_EQ(read.Cost, 1.0f);
    EXPECT_FALSE(read.Name.has_value());
    ASSERT_TRUE(contents.SaveNode.has_value());
    ASSERT_EQ(contents.SaveNode->size(), 1u);
    // An absent size means 1, so a reader must tell it from a size that is present with the value
    // 0.
    EXPECT_EQ((*contents.SaveNode)[0].Size, 1);
    EXPECT_FALSE((*contents.SaveNode)[0].Links.has_value());

    // A size written as 0 stays 0.
    EXPECT_EQ((*decode(field(0x1A, bytes({0x38, 0x01, 0x48, 0x00}))).SaveNode)[0].Size, 0);
}

TEST(NavigationMapCodec, FileWithoutTableOrRecordsReadsAsEmptyTableAndNoRecords) {
    NavigationMapContents contents = decode(bytes({0x0A, 0x01, 'x'}));
    // The two missing parts read differently: Layers is then an empty table that can be used
    // without a null check, while SaveNode has no value and must be tested first.
    ASSERT_NE(contents.Layers, nullptr);
    EXPECT_TRUE(contents.Layers->List.empty());
    EXPECT_FALSE(contents.SaveNode.has_value());
    EXPECT_EQ(contents.Name, "x");
}

TEST(NavigationMapCodec, ReaderTakesAnyFieldOrderAndSkipsUnknownFields) {
    // The sample record back to front, with an unknown varint (field 20) and an unknown text (field 15) inside.
    Bytes shuffled = bytes({0x50, 0x03, 0x48, 0x01, 0xA0, 0x01, 0x2A, 0x38, 0x02, 0x7A, 0x02, 'h',  'i',  0x35, 0x00,
                            0x00, 0xC0, 0x3F, 0x25, 0x00, 0x00, 0x40, 0x40, 0x50, 0x01, 0x10, 0x03, 0x08, 0x01});
    // An unknown field also stands at the top level, before the record: 0xB8 0x01 is the tag of
    // field 23, and 7 is its value.
    NavigationMapContents contents = decode(concat({bytes({0xB8, 0x01, 0x07}), field(0x1A, shuffled)}));
    ASSERT_TRUE(contents.SaveNode.has_value());
    // The two links lie apart in the bytes, with other fields between them, and are still
    // collected in file order as [3, 1].
    EXPECT_EQ(*contents.SaveNode, std::vector{sampleRecord()});
}

TEST(NavigationMapCodec, RefusesBytesThatDoNotDecodeOrNumbersThatDoNotFit) {
    struct Case {
        std::string name;
        Bytes file;
        std::string errorPart;
    };
    // Broken bytes give the general message, while a number too large for its type is named with
    // its place, counted from 0. The numbers are built from seven-bit groups: 0x80 0x02 is 2 x 128
    // = 256, 0xAC 0x02 is 44 + 256 = 300, and 0x80 0x80 0x04 is 4 x 16384 = 65536. The last case
    // puts a valid empty record first, so the error must name record 1.
    const Case cases[] = {
        {"truncated record", bytes({0x1A, 0x05, 0x08, 0x01}), "do not decode"},
        {"bad wire type", bytes({0x0F}), "do not decode"},
        {"varint without end", bytes({0x1A, 0x02, 0x38, 0xFF}), "do not decode"},
        {"layer id 256", field(0x12, field(0x0A, bytes({0x08, 0x80, 0x02}))), "layer 0: id 256"},
        {"layer R 300", field(0x12, field(0x0A, bytes({0x30, 0xAC, 0x02}))), "layer 0: R 300"},
        {"record layer 256", field(0x1A, bytes({0x08, 0x80, 0x02})), "node record 0: layer 256"},
        {"record IndexZ 65536", field(0x1A, bytes({0x18, 0x80, 0x80, 0x04})), "node record 0: IndexZ 65536"},
        {"record size 256", concat({field(0x1A, bytes({})), field(0x1A, bytes({0x48, 0x80, 0x02}))}),
         "node record 1: size 256"},
    };
    for (const Case& c : cases) {
        NavigationMapContents contents;
        // Filled beforehand to show that a failed decode leaves the caller's name as it was.
        contents.Name = "kept";
        engine::Result<> decoded = NavigationMapCodec::Decode(c.file, contents);
        EXPECT_FALSE(decoded.ok()) << c.name;
        EXPECT_NE(decoded.error().find(c.errorPart), std::string::npos) << c.name << ": " << decoded.error();
        EXPECT_EQ(contents.Name, "kept") << c.name;
    }
}

}  // namespace
}  // namespace navigation
