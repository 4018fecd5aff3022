/*
 * Covers network variables from single values to a registered set. The codec tests turn values
 * into bytes and back, and fix what short or malformed input gives. The registry tests bind the
 * members of a Tank to a NetVars, then drive both directions: Update and GetSendData collect local
 * changes, while InData and SetValue write into the fields. Both directions share the record of
 * known values, which is why a value that was just received is not sent again.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "netclient/vars/NetVarCodec.h"
#include "netclient/vars/NetVars.h"
#include "tests/netclient/HexBytes.h"
#include "tests/netclient/connection/LogCapture.h"

namespace netclient::testing {
namespace {

using InternalMessages::MessNetVars;

TEST(NetVarCodec, EachTypeHasItsOwnBytes) {
    struct Case {
        NetVarValue value;
        const char* bytes;
    };
    // Numbers are little-endian, so 0xA1B2C3D4 starts with D4. A uint8 takes two bytes, and a
    // string is its bare characters without length or terminator, so an empty one encodes to
    // nothing.
    const Case cases[] = {
        {std::int32_t{5}, "05 00 00 00"},
        {std::int32_t{-2}, "FE FF FF FF"},
        {std::string("abc"), "61 62 63"},
        {std::string(""), ""},
        {std::uint32_t{0xA1B2C3D4}, "D4 C3 B2 A1"},
        {std::uint8_t{7}, "07 00"},
        {1.5, "00 00 00 00 00 00 F8 3F"},
        {true, "01"},
        {false, "00"},
        {0.5f, "00 00 00 3F"},
        {std::int64_t{-1}, "FF FF FF FF FF FF FF FF"},
        {std::uint64_t{0x0102030405060708}, "08 07 06 05 04 03 02 01"},
        {std::int16_t{-2}, "FE FF"},
        {std::uint16_t{65535}, "FF FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Bytes encoded = NetVarCodec::Encode(c.value);
        EXPECT_EQ(hexOf(encoded), c.bytes);
        // varType must list the types in the order of the variant's alternatives, but counted from
        // 1: alternative 0 is decoded as type 1. Reordering either one alone breaks this cast.
        const auto type = static_cast<varType>(c.value.index() + 1);
        const std::optional<NetVarValue> decoded = NetVarCodec::Decode(type, encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(sameNetVarValue(*decoded, c.value));
    }
}

TEST(NetVarCodec, ReadersTakeTheStartAndRefuseShortOrBrokenBytes) {
    struct Case {
        varType type;
        const char* bytes;
        std::optional<NetVarValue> value;
    };
    // Fixed-width readers need their full width but ignore what follows: 05 00 00 00 09 still
    // reads as 5, while 05 00 00 gives nullopt. A nonzero boolean byte such as 02 counts as true.
    // C3 opens a two-byte UTF-8 sequence that 28 cannot continue. A type number the codec does not
    // know also gives nullopt.
    const Case cases[] = {
        {varType::_Boolean, "02", true},
        {varType::_Boolean, "", std::nullopt},
        {varType::_Byte, "07 99", std::uint8_t{7}},
        {varType::_Byte, "", std::nullopt},
        {varType::_Int32, "05 00 00", std::nullopt},
        {varType::_Int32, "05 00 00 00 09", std::int32_t{5}},
        {varType::_Double, "00 00 00 00 00 00 F8", std::nullopt},
        {varType::_UInt16, "01", std::nullopt},
        {varType::_String, "C3 28", std::nullopt},  // not UTF-8
        {varType::_String, "D0 AF", std::string("\xD0\xAF")},
        {static_cast<varType>(12), "00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::optional<NetVarValue> decoded = NetVarCodec::Decode(c.type, hex(c.bytes));
        // Must be an ASSERT: the comparison below dereferences both optionals and relies on their
        // agreeing.
        ASSERT_EQ(decoded.has_value(), c.value.has_value());
        if (decoded) {
            EXPECT_TRUE(sameNetVarValue(*decoded, *c.value));
        }
    }
}

TEST(NetVarCodec, NotANumberEqualsItselfSoItIsNotResent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The == operator is false for NaN against itself, so a change check built on it would find
    // such a variable changed at every Update.
    EXPECT_TRUE(sameNetVarValue(nan, nan));
    EXPECT_FALSE(sameNetVarValue(nan, 0.0));
    EXPECT_TRUE(sameNetVarValue(-0.0f, 0.0f));
    // The type counts as well as the number: an int32 1 and a uint32 1 differ.
    EXPECT_FALSE(sameNetVarValue(std::int32_t{1}, std::uint32_t{1}));
}

// An object with marked fields, as a component registers them.
struct Tank {
    std::int32_t ammo = 10;     // id 1: sent and accepted
    std::string name = "tank";  // id 2: sent and accepted
    float fuel = 1;             // id 3: accepted, never sent
    bool open = false;          // id 4: sent, never accepted

    // The braces hold the id, then whether changes are sent, then whether received values are
    // accepted. The fields refer to this object's members, so the Tank must outlive any registry
    // using them.
    std::vector<NetVarField> fields() {
        return {NetVarField::Of({1, true, true}, ammo), NetVarField::Of({2, true, true}, name),
                NetVarField::Of({3, false, true}, fuel), NetVarField::Of({4, true, false}, open)};
    }
};

// Flattens a message to id and hex pairs for comparison. Absent data and empty data both show as
// an empty string.
std::vector<std::pair<int, std::string>> contents(const MessNetVars& vars) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& container : vars.Vars) out.emplace_back(container.Id, hexOf(container.Data.value_or(Bytes{})));
    return out;
}

// Builds an incoming message in the given order. The optional lets a test send an id with no data
// at all, which differs from empty data.
MessNetVars received(std::initializer_list<std::pair<std::uint8_t, std::optional<Bytes>>> values) {
    MessNetVars vars;
    for (const auto& [id, data] : values) {
        vars.Vars.emplace_back();
        vars.Vars.back().Id = id;
        vars.Vars.back().Data = data;
    }
    return vars;
}

// Registers one Tank and records the announced ids. The tank is declared before the registry, so
// it is destroyed after it.
class NetVarsRegistry : public ::testing::Test {
protected:
    NetVarsRegistry() {
        // This vector ends with the constructor, so the tests rely on Reg keeping the fields for
        // itself.
        const std::vector<NetVarField> fields = tank.fields();
        vars.Reg(fields);
        vars.OnChangedValue.Subscribe([this](std::uint8_t id) { changed.push_back(id); });
    }
    // Update has to run first, since it gathers the changes that GetSendData then hands out as
    // bytes. Reading those bytes back tests the real wire form.
    MessNetVars collected() {
        vars.Update();
        return BaseMessage::Deserialize<MessNetVars>(vars.GetSendData());
    }

    Tank tank;
    NetVars vars;
    std::vector<int> changed;
};

TEST_F(NetVarsRegistry, ChangesAreCollectedOnceInRegistrationOrder) {
    EXPECT_FALSE(vars.Update());  // the values at registration count as known
    tank.open = true;
    tank.ammo = 5;
    tank.fuel = 0.5f;  // not a sending variable
    // Id 1 comes before id 4 although open was changed first, because registration order decides.
    // The fuel change is left out.
    EXPECT_EQ(contents(collected()), (std::vector<std::pair<int, std::string>>{{1, "05 00 00 00"}, {4, "01"}}));
    EXPECT_FALSE(vars.Update());
    // With nothing new, the send data is an empty message, not a repeat of the last one.
    EXPECT_TRUE(collected().Vars.empty());
}

TEST_F(NetVarsRegistry, AForcedUpdateSendsEverySendingVariableOnce) {
    vars.ForceSync();
    // The values are still the initial ones: 10 is 0A, and 74 61 6E 6B spells tank. Id 3 stays out
    // even when forced, because it is not a sending variable.
    EXPECT_EQ(contents(collected()),
              (std::vector<std::pair<int, std::string>>{{1, "0A 00 00 00"}, {2, "74 61 6E 6B"}, {4, "00"}}));
    EXPECT_FALSE(vars.Update());
    // The full message holds the three sending variables even though no change is pending.
    EXPECT_EQ(vars.GetFullMessage().Vars.size(), 3u);
}

TEST_F(NetVarsRegistry, ReceivedValuesAreWrittenAndBecomeKnown) {
    // Empty data is a valid value for a string, so id 2 is set to an empty name and not skipped.
    vars.InData(received({{1, hex("FE FF FF FF")}, {2, hex("")}, {3, hex("00 00 00 3F")}}));
    EXPECT_EQ(tank.ammo, -2);
    EXPECT_EQ(tank.name, "");
    EXPECT_EQ(tank.fuel, 0.5f);
    EXPECT_EQ(changed, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(vars.Update());  // not echoed back
}

TEST_F(NetVarsRegistry, RefusedOrUnreadableValuesLeaveTheFields) {
    // Each entry fails differently: 05 00 is two bytes short of an int32, and id 2 carries no
    // data. An entry that fails does not stop the ones after it.
    vars.InData(received({{4, hex("01")}, {9, hex("01")}, {1, hex("05 00")}, {2, std::nullopt}}));
    EXPECT_FALSE(tank.open);
    EXPECT_EQ(tank.ammo, 10);
    EXPECT_EQ(tank.name, "tank");
    // Not accepting (4) or unknown (9): skipped; unreadable (1, 2): handled, so still announced.
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_FALSE(vars.IsAccept(4));
    EXPECT_FALSE(vars.IsAccept(9));
    EXPECT_TRUE(vars.IsAccept(3));
}

TEST_F(NetVarsRegistry, SetValueNeedsARegisteredIdAndItsType) {
    EXPECT_TRUE(vars.SetValue(1, std::int32_t{3}));
    EXPECT_EQ(tank.ammo, 3);
    // No conversion takes place: a float 3 is refused for an int32 field.
    EXPECT_FALSE(vars.SetValue(1, 3.0f));
    EXPECT_FALSE(vars.SetValue(200, std::int32_t{3}));
    EXPECT_EQ(tank.ammo, 3);
    // A value written through SetValue counts as known, so it is not reported as a local change.
    EXPECT_FALSE(vars.Update());
}

TEST(NetVars, ASecondFieldWithAnIdIsSkippedLoudly) {
    // The capture has to exist before Reg, which writes the entry during registration.
    LogCapture log;
    std::int32_t first = 1;
    std::int32_t second = 2;
    const NetVarField fields[] = {NetVarField::Of({1, true, true}, first), NetVarField::Of({1, true, true}, second)};
    NetVars vars;
    vars.Reg(fields);
    EXPECT_EQ(log.entries, (std::vector<LogEntry>{{'E', "NetVars", "variable id 1 is already registered"}}));
    // The first registration keeps the id, so the value reaches only that variable.
    vars.SetValue(1, std::int32_t{7});
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 2);
}

TEST(NetVars, AccessorsMayRefuseAValue) {
    std::uint16_t level = 1;
    // The field works through a getter and a setter instead of a reference, so the setter can
    // reject a value by throwing.
    const NetVarField field = NetVarField::Of<std::uint16_t>(
        {5, true, true}, [&] { return level; },
        [&](const std::uint16_t& value) {
            if (value > 99) throw std::out_of_range("level");
            level = value;
        });
    NetVars vars;
    vars.Reg({&field, 1});
    // 10 27 is 0x2710 in little-endian order, above the limit of 99. The setter's exception must
    // stay inside InData, or the test would end here.
    vars.InData(received({{5, hex("10 27")}}));  // 10000
    EXPECT_EQ(level, 1);
    vars.InData(received({{5, hex("09 00")}}));
    EXPECT_EQ(level, 9);
    EXPECT_FALSE(vars.Update());
}

}  // namespace
}  // namespace netclient::testing
