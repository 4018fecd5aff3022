/*
 * Checks BitOrvane, a bit buffer that writes values back to back, lowest bit first, and reads them
 * in the same order. Writing moves the length and may grow the array, reading moves a separate
 * position, and the two can be used on one object. Most tests compare the array itself, which is
 * longer than the written data because growth leaves spare zero bytes; a reader built from that
 * array takes the spare bytes as data. Failed reads are expected as DecodeError, refused writes as
 * std::invalid_argument.
 */
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "netclient/bits/BitOrvane.h"
#include "netclient/messages/DecodeError.h"
#include "tests/netclient/HexBytes.h"

namespace netclient {
namespace {

using testing::hex;
using testing::hexOf;

// The int needs 4 bytes and makes an array of 8. "abc" takes a count byte and 3 letters, exactly
// the 4 left; "abcd" takes 5, so 9 bytes are needed and the array becomes 13 long.
TEST(BitOrvane, TextAfterAnIntFitsTheSlackOrGrowsTheArray) {
    BitOrvane fits;
    fits.WriteValue(5);
    EXPECT_EQ(hexOf(fits.Data()), "05 00 00 00 00 00 00 00");
    fits.WriteValue("abc");
    EXPECT_EQ(hexOf(fits.Data()), "05 00 00 00 03 61 62 63");

    BitOrvane grows;
    grows.WriteValue(5);
    grows.WriteValue("abcd");
    EXPECT_EQ(hexOf(grows.Serialize()), "05 00 00 00 04 61 62 63 64 00 00 00 00");
    EXPECT_EQ(grows.LengthBytes(), 9u);
}

// The leading bool takes bit 0 only, and the next value starts at bit 1. 0xFF then covers bits 1
// to 8, giving FF 01. 0x12345678 moved up one bit, plus the 1 below it, is 0x2468ACF1, stored
// lowest byte first as F1 AC 68 24.
TEST(BitOrvane, ValuesAreNotAligned) {
    BitOrvane bits;
    bits.WriteValue(true);
    bits.WriteValue(std::uint8_t{0xFF});
    EXPECT_EQ(hexOf(bits.Data()), "FF 01 00 00 00");
    EXPECT_EQ(bits.LengthBits(), 9u);

    BitOrvane straddling;
    straddling.WriteValue(true);
    straddling.WriteValue(0x12345678);
    EXPECT_EQ(hexOf(straddling.Data()), "F1 AC 68 24 00");
}

TEST(BitOrvane, NumbersAreLittleEndianOnByteBoundaries) {
    BitOrvane bits;
    bits.WriteValue(0x01020304);
    bits.WriteValue(std::int16_t{-2});
    bits.WriteValue(1.0);
    bits.WriteValue(-2.0f);
    // The double grew the array to 14 + 4 bytes; the float then fills its slack exactly.
    EXPECT_EQ(hexOf(bits.Data()), "04 03 02 01 FE FF 00 00 00 00 00 00 F0 3F 00 00 00 C0");
}

// The first byte needs 1 and gets 5, which lasts until the sixth write needs 6 and gets 10. The
// bool after it is bit 49, so the length rounds up to 7 bytes while the array stays at 10.
TEST(BitOrvane, ArrayGrowsToTheBytesNeededPlusFour) {
    BitOrvane bits;
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 6; ++i) {
        bits.WriteValue(std::uint8_t{1});
        sizes.push_back(bits.Data().size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 5, 5, 5, 10}));
    bits.WriteValue(true);
    EXPECT_EQ(bits.Data().size(), 10u);
    EXPECT_EQ(bits.LengthBytes(), 7u);
}

TEST(BitOrvane, AByteArrayIsOneWriteWithOneGrowth) {
    // After an int the array holds 8 bytes, 4 of them used; bytes beyond that grow it once to needed + 4.
    struct Case {
        std::size_t count;
        std::size_t size;
    };
    // Counts 6 and 9 tell one write from many: byte by byte the array would grow at the ninth byte
    // to 13 and stay there, while a single growth gives 10 + 4 = 14 and 13 + 4 = 17.
    for (const Case& c : {Case{0, 8}, Case{3, 8}, Case{4, 8}, Case{5, 13}, Case{6, 14}, Case{9, 17}, Case{300, 308}}) {
        SCOPED_TRACE(c.count);
        BitOrvane bits;
        bits.WriteValue(5);
        const Bytes bytes(c.count, 0xAB);
        bits.WriteValue(std::span<const std::uint8_t>(bytes));
        EXPECT_EQ(bits.Data().size(), c.size);
        EXPECT_EQ(bits.LengthBytes(), 4 + c.count);
        BitOrvane reader(bits.Data());
        EXPECT_EQ(reader.ReadInt(), 5);
        EXPECT_EQ(reader.ReadBytes(c.count), bytes);
    }
}

TEST(BitOrvane, AbsentAndEmptyTextsAreOneZeroByteAndReadBackEmpty) {
    // The cast gives both entries the type const char*; with a bare nullptr the type of the braced
    // list could not be deduced.
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        BitOrvane bits;
        bits.WriteValue(text);
        EXPECT_EQ(bits.LengthBits(), 8u);
        EXPECT_EQ(hexOf(bits.Data()), "00 00 00 00 00");
        BitOrvane reader(bits.Data());
        EXPECT_EQ(reader.ReadString(), "");
    }
}

// The count goes out seven bits at a time, lowest group first, with the top bit set while more
// follow: 200 = 1 * 128 + 72, so 72 + 128 = C8 and then 01. Two count bytes and 200 letters make
// 202.
TEST(BitOrvane, LongTextCountTakesSevenBitGroups) {
    BitOrvane bits;
    bits.WriteValue(std::string(200, 'x'));
    ASSERT_GE(bits.Data().size(), 2u);
    EXPECT_EQ(bits.Data()[0], 0xC8);
    EXPECT_EQ(bits.Data()[1], 0x01);
    EXPECT_EQ(bits.LengthBytes(), 202u);
    BitOrvane reader(bits.Data());
    EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
}

TEST(BitOrvane, ReaderSeesTheSlackAsZerosAndStopsAtTheEnd) {
    // Without the writer's length the reader counts all 13 bytes, 104 bits. The int and the text
    // use 9 of them and the uint takes the 4 slack bytes, so nothing is left for the bool.
    BitOrvane reader(hex("05 00 00 00 04 61 62 63 64 00 00 00 00"));
    EXPECT_EQ(reader.LengthBits(), 104u);
    EXPECT_EQ(reader.ReadInt(), 5);
    EXPECT_EQ(reader.ReadString(), "abcd");
    EXPECT_EQ(reader.ReadUint(), 0u);
    EXPECT_EQ(reader.Position(), 13u);
    EXPECT_THROW(reader.ReadBool(), DecodeError);
}

TEST(BitOrvane, EveryKindRoundTripsUnaligned) {
    BitOrvane writer;
    // This one bit pushes all later values off the byte boundaries, so each of them is split
    // across bytes.
    writer.WriteValue(true);
    writer.WriteValue(std::uint8_t{0xA5});
    writer.WriteValue(std::int16_t{-2});
    writer.WriteValue(std::uint16_t{65535});
    writer.WriteValue(-5);
    writer.WriteValue(0xDEADBEEFu);
    writer.WriteValue(std::numeric_limits<std::int64_t>::min());
    writer.WriteValue(std::numeric_limits<std::uint64_t>::max());
    writer.WriteValue(-1.5f);
    writer.WriteValue(std::numbers::pi);
    writer.WriteValue(std::string("h\xC3\xA9llo"));
    writer.WriteValue(OrvaneVector3(1, -2, 3.5f));
    writer.WriteValue(OrvaneVectorD3(0.1, 0.2, 0.3));
    writer.WriteValue(OrvaneQuaternion(0, 0.5f, 0, -1));
    writer.WriteValue(Bytes{1, 2, 3});
    writer.WriteValue(false);

    BitOrvane reader(writer.Data());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadByte(), 0xA5);
    EXPECT_EQ(reader.ReadShort(), -2);
    EXPECT_EQ(reader.ReadUshort(), 65535);
    EXPECT_EQ(reader.ReadInt(), -5);
    EXPECT_EQ(reader.ReadUint(), 0xDEADBEEFu);
    EXPECT_EQ(reader.ReadLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reader.ReadUlong(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(reader.ReadFloat(), -1.5f);
    EXPECT_EQ(reader.ReadDouble(), std::numbers::pi);
    EXPECT_EQ(reader.ReadString(), "h\xC3\xA9llo");
    EXPECT_TRUE(reader.ReadOrvaneVector3().Equals(OrvaneVector3(1, -2, 3.5f)));
    EXPECT_TRUE(reader.ReadOrvaneVectorD3().Equals(OrvaneVectorD3(0.1, 0.2, 0.3)));
    EXPECT_TRUE(reader.ReadOrvaneQuaternion().Equals(OrvaneQuaternion(0, 0.5f, 0, -1)));
    // A byte array is written without a count, unlike text, so the reader has to know that it
    // holds 3 bytes.
    EXPECT_EQ(reader.ReadBytes(3), (Bytes{1, 2, 3}));
    EXPECT_FALSE(reader.ReadBool());
}

// One input and the read that must fail on it; the lambdas capture nothing, which lets them
// convert to a plain function pointer.
struct ShortRead {
    const char* name;
    const char* bytes;
    void (*read)(BitOrvane&);
};

TEST(BitOrvane, ReadsPastTheEndOrOfMalformedTextRaiseADecodeError) {
    // The largest size_t times 8 does not fit size_t, so a bound check that multiplied first would
    // wrap. In "FF FF FF FF 1F" four groups give 28 bits and the fifth gives 5 more, 33 in all.
    // The last three inputs have a correct count and fail on the text itself.
    const ShortRead cases[] = {
        {"int from three bytes", "01 02 03", [](BitOrvane& b) { b.ReadInt(); }},
        {"empty payload", "", [](BitOrvane& b) { b.ReadBool(); }},
        {"vector cut in its last float", "00 00 80 3F 00 00 00 40 00 00", [](BitOrvane& b) { b.ReadOrvaneVector3(); }},
        {"bytes beyond the end", "01 02", [](BitOrvane& b) { b.ReadBytes(3); }},
        {"a count no buffer could hold", "01",
         [](BitOrvane& b) { b.ReadBytes(std::numeric_limits<std::size_t>::max()); }},
        {"text longer than the rest", "05 61 62", [](BitOrvane& b) { b.ReadString(); }},
        {"text count cut short", "80", [](BitOrvane& b) { b.ReadString(); }},
        {"text count of six groups", "FF FF FF FF FF 01", [](BitOrvane& b) { b.ReadString(); }},
        {"text count above 32 bits", "FF FF FF FF 1F", [](BitOrvane& b) { b.ReadString(); }},
        {"text that is not UTF-8", "02 C3 28", [](BitOrvane& b) { b.ReadString(); }},
        {"overlong UTF-8", "02 C0 AF", [](BitOrvane& b) { b.ReadString(); }},
        {"UTF-8 surrogate", "03 ED A0 80", [](BitOrvane& b) { b.ReadString(); }},
    };
    for (const ShortRead& c : cases) {
        SCOPED_TRACE(c.name);
        BitOrvane reader(hex(c.bytes));
        EXPECT_THROW(c.read(reader), DecodeError);
    }
}

// One object is written and then read. Its array has 5 bytes, but only the 2 written bits may be
// read until the length is set to 16 bits. ReadByte then takes bits 2 to 9, and Position() reports
// the 10 bits passed as 1 whole byte. Emptying the array stops reads as well.
TEST(BitOrvane, ReadsStopAtTheLengthEvenInsideTheArray) {
    BitOrvane bits;
    bits.WriteValue(true);
    bits.WriteValue(true);
    BitOrvane& reader = bits;
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_THROW(reader.ReadBool(), DecodeError);
    reader.SetLengthBytes(2);
    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_EQ(reader.Position(), 1u);
    // A replaced, shorter array bounds the reads too.
    reader.SetData(Bytes{});
    EXPECT_THROW(reader.ReadBool(), DecodeError);
}

// The type name travels outside the stream, so the reader must go through the same names in the
// same order as the writer.
TEST(BitOrvane, TypedWritesAndReadsByRuntimeTypeName) {
    struct Case {
        const char* type;
        BitOrvane::Value value;
    };
    const Case cases[] = {
        {"Int64", std::int64_t{-7}},
        {"Int16", std::int16_t{-300}},
        {"UInt16", std::uint16_t{60000}},
        {"UInt64", std::uint64_t{1} << 63},
        {"String", std::string("text")},
        {"Double", 2.5},
        {"Int32", std::int32_t{-1}},
        {"Byte", std::uint8_t{200}},
        {"UInt32", std::uint32_t{4000000000u}},
        {"Boolean", true},
        {"Single", 0.25f},
    };
    BitOrvane writer;
    for (const Case& c : cases) EXPECT_TRUE(writer.WriteValue(c.value, c.type)) << c.type;
    BitOrvane reader(writer.Data());
    for (const Case& c : cases) {
        std::optional<BitOrvane::Value> read;
        EXPECT_TRUE(reader.ReadValue(read, c.type)) << c.type;
        EXPECT_EQ(read, c.value) << c.type;
    }
}

TEST(BitOrvane, UnknownTypeNamesWriteAndReadNothing) {
    BitOrvane bits;
    EXPECT_FALSE(bits.WriteValue(std::int32_t{65}, "Char"));
    EXPECT_EQ(bits.LengthBits(), 0u);
    EXPECT_TRUE(bits.Data().empty());
    BitOrvane reader(Bytes{1, 2});
    // Starts out filled, so the check below shows that a failed ReadValue empties the result and
    // does not merely leave it alone.
    std::optional<BitOrvane::Value> read = BitOrvane::Value(true);
    EXPECT_FALSE(reader.ReadValue(read, "Char"));
    EXPECT_FALSE(read.has_value());
    EXPECT_FALSE(reader.ReadValue(read, "int"));
    EXPECT_EQ(reader.Position(), 0u);
}

// The value must already be of the named kind: the text "5" is not parsed, and a 64-bit 5 is
// refused although it would fit. The check comes before anything is written, hence the length of
// 0.
TEST(BitOrvane, TypedWriteRefusesAValueOfAnotherKind) {
    BitOrvane bits;
    EXPECT_THROW(bits.WriteValue(std::string("5"), "Int32"), std::invalid_argument);
    EXPECT_THROW(bits.WriteValue(std::int64_t{5}, "Int32"), std::invalid_argument);
    EXPECT_EQ(bits.LengthBits(), 0u);
}

// The text is compared exactly; an exception that is not a std::logic_error passes the catch and
// fails the test.
TEST(BitOrvane, DirectDecodingIsRefused) {
    try {
        BitOrvane::Deserialize<int>(Bytes{});
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "BitOrvane doesn't need direct decompression. Use the BitOrvane constructor (byte [] data)");
    }
}

}  // namespace
}  // namespace netclient
