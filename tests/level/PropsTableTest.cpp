/*
 * Pins what the rest of the game relies on in the prop table: the number stored for each kind, the
 * JSON form of one entry, the lookups by name and by id, and the rules that check enforces. Small
 * tables built by the prop helper exercise one behaviour at a time, and the last test puts the
 * table from loadPropsInfo through the same check and lookups. Complaints from check are read back
 * through a Harness, which is created before check runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/testing/Harness.h"
#include "level/props/PropsInfo.h"
#include "level/props/PropsTable.h"

namespace {

using level::PropsID;
using level::PropsTable;
using Kind = PropsID::OPTIONS;

TEST(PropsOptions, MembersHaveTheirStoredValuesAndNames) {
    struct Case {
        Kind kind;
        int value;
        const char* name;
    };
    // The numbers are what saved data holds, so they are spelled out here instead of being taken
    // from the enum. Listing order does not follow them: Logic is 6 although it stands before
    // MehAktiv, 4.
    const Case cases[] = {{Kind::Wall, 0, "Wall"},         {Kind::WallAktiv, 1, "WallAktiv"},
                          {Kind::Button, 2, "Button"},     {Kind::Logic, 6, "Logic"},
                          {Kind::MehAktiv, 4, "MehAktiv"}, {Kind::DefoltMex, 5, "DefoltMex"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.kind), c.value) << c.name;
        EXPECT_EQ(level::optionName(c.kind), c.name);
        EXPECT_EQ(level::optionFromValue(c.value), c.kind) << c.name;
    }
    // 3 is the gap between Button and MehAktiv, 7 is one past the highest value and -1 lies below
    // the range.
    for (int missing : {3, 7, -1}) EXPECT_FALSE(level::optionFromValue(missing)) << missing;
}

TEST(PropsOptions, PropFileStoresTheKindAsItsValueAndRefusesAnUnknownValue) {
    PropsID prop;
    prop.Name = "Fog";
    prop.ID = 68;
    prop.opt = Kind::MehAktiv;
    prop.FlyBuilding = true;
    // The whole text is compared, so field order and the flags left false count too. A field added
    // to the record or moved within it changes this string.
    EXPECT_EQ(engine::json::write(prop),
              "{\"Name\":\"Fog\",\"ID\":68,\"opt\":4,\"pol\":false,\"potolok\":false,\"stena\":false,\"vezde\":false,"
              "\"sector_position\":false,\"vorls_vs_sector\":false,\"aktiv\":false,\"rotation\":false,"
              "\"FlyAndWallBuilding\":false,\"FlyBuilding\":true,\"removePreviev\":false}");
    auto refused = engine::json::read<PropsID>(R"({"Name":"X","ID":9,"opt":3})");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("opt"), std::string::npos);
}

// Sets just the three fields that lookups and check are tested on; the flags keep their defaults.
PropsID prop(std::string name, std::int32_t id, Kind kind) {
    PropsID made;
    made.Name = std::move(name);
    made.ID = id;
    made.opt = kind;
    return made;
}

TEST(PropsTableLookup, NameGivesTheFirstMatchAndIdGivesEveryMatchInOrder) {
    // Name "A" occurs with ids 5 and 6, and id 5 belongs to "A" and "B", so a wrong choice or a
    // wrong order shows up in both lookups. The constructor takes such duplicates; reporting them
    // is left to check.
    PropsTable table({prop("_Sector", 0, Kind::Wall), prop("A", 5, Kind::Button), prop("B", 5, Kind::Logic),
                      prop("A", 6, Kind::MehAktiv)});
    ASSERT_NE(table.findByName("A"), nullptr);
    EXPECT_EQ(table.findByName("A")->ID, 5);
    EXPECT_EQ(table.findByName("missing"), nullptr);
    auto byId = table.findById(5);
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId[0]->Name, "A");
    EXPECT_EQ(byId[1]->Name, "B");
    EXPECT_TRUE(table.findById(77).empty());

    const PropsTable copy = table;  // a copy answers with its own entries
    ASSERT_EQ(copy.findById(6).size(), 1u);
    // Addresses are compared because the copy's entries equal the original's in content. An index
    // still pointing into the original table would pass a comparison by name.
    EXPECT_EQ(copy.findById(6)[0], &copy.entries()[3]);
    EXPECT_EQ(copy.findById(0)[0], &copy.entries()[0]);
}

TEST(PropsTableCheck, ReportsEachBrokenRule) {
    struct Case {
        const char* what;
        PropsTable table;
        const char* logged;
    };
    // Only the listed text is looked for, so a table may break a second rule as well: two entries
    // with id 0 also share an id.
    const Case cases[] = {
        {"sector not first", PropsTable({prop("A", 1, Kind::Button), prop("_Sector", 0, Kind::Wall)}),
         "entry 0 is \"A\""},
        {"second id 0", PropsTable({prop("_Sector", 0, Kind::Wall), prop("A", 0, Kind::Button)}), "has id 0"},
        {"name twice",
         PropsTable({prop("_Sector", 0, Kind::Wall), prop("A", 1, Kind::Button), prop("A", 2, Kind::Logic)}),
         "name \"A\" is used twice"},
        {"id twice",
         PropsTable({prop("_Sector", 0, Kind::Wall), prop("A", 1, Kind::Button), prop("B", 1, Kind::Logic)}),
         "id 1 is used twice"},
        {"empty", PropsTable(), "empty"},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps a line logged by an earlier table from satisfying a
        // later one.
        engine::testing::Harness h;
        EXPECT_FALSE(c.table.check()) << c.what;
        EXPECT_TRUE(h.logged(engine::LogKind::Error, c.logged)) << c.what;
    }
    // The counterpart to the cases above: a table that keeps the rules passes and logs nothing.
    engine::testing::Harness h;
    EXPECT_TRUE(PropsTable({prop("_Sector", 0, Kind::Wall), prop("A", 1, Kind::Button)}).check());
    EXPECT_TRUE(h.logs().empty());
}

// The shipped table: every name another part of the game tests, with its kind.
TEST(PropsContent, TableKeepsItsRulesAndHoldsEveryNamedProp) {
    engine::testing::Harness h;
    PropsTable table = level::loadPropsInfo();
    EXPECT_TRUE(table.check());
    // The streamed message is evaluated only on failure, when there is at least one log line, so
    // front() is not reached on an empty list.
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table[0].Name, "_Sector");
    EXPECT_EQ(table[0].ID, 0);

    struct Named {
        const char* name;
        Kind kind;
    };
    const Named named[] = {
        {"_DoorStart", Kind::Wall},
        {"_DoorExit", Kind::WallAktiv},
        {"FinishTrigger", Kind::DefoltMex},
        {"StartPoint", Kind::DefoltMex},
        {"_wallBlack1", Kind::Wall},
        {"_wallBlack", Kind::Wall},
        {"SecretPanel", Kind::WallAktiv},
        {"Trigger", Kind::Button},
        {"Fog", Kind::MehAktiv},
        {"Dialog", Kind::MehAktiv},
        {"_start", Kind::Wall},
        {"_glassRoom", Kind::Wall},
        {"_floor1", Kind::Wall},
        {"_wallVentilation", Kind::Wall},
        {"_water", Kind::Wall},
        {"start trigger", Kind::Wall},
        {"AND", Kind::Logic},
        {"OR", Kind::Logic},
        {"XOR", Kind::Logic},
        {"NOT", Kind::Logic},
        {"Door", Kind::WallAktiv},
        {"Button1", Kind::Button},
        {"ButtonLaver1", Kind::Button},
        {"ButtonStolb", Kind::Button},
        {"LaserEmitter", Kind::MehAktiv},
        {"LaserResiver", Kind::Button},
        {"Cube", Kind::DefoltMex},
        {"Sphere", Kind::DefoltMex},
        {"Dropper", Kind::MehAktiv},
        {"Lift", Kind::MehAktiv},
        {"GravityRamp", Kind::MehAktiv},
        {"BarrierField", Kind::MehAktiv},
        {"PortalFrame", Kind::MehAktiv},
        {"Lamp", Kind::MehAktiv},
        {"Stairs", Kind::MehAktiv},
    };
    for (const Named& n : named) {
        const PropsID* found = table.findByName(n.name);
        // Stops the whole test at the first absent name, because the next line dereferences the
        // result.
        ASSERT_NE(found, nullptr) << n.name;
        EXPECT_EQ(found->opt, n.kind) << n.name;
    }
    for (const char* block :
         {"1x1x1", "1x1x2", "1x1x3", "1x1x4", "1x2x4", "1x3x4", "1x4x4", "2x2x2", "3x3x3", "4x4x4"}) {
        const PropsID* found = table.findByName(block);
        ASSERT_NE(found, nullptr) << block;
        EXPECT_EQ(found->opt, Kind::DefoltMex) << block;
    }
}

}  // namespace
