/*
 * Sets reflected fields from JSON values by name through FieldTable and checks the values, the
 * error texts and that a refused value leaves the object as it was. A table is fetched for a base
 * and a concrete type, and set() then takes the object as a reference to the base.
 */
#include <gtest/gtest.h>

#include "TestRecords.h"
#include "engine/json/FieldTable.h"

namespace {

namespace json = engine::json;
using Json = nlohmann::ordered_json;

// Polymorphic, so the real type behind a Component& can be told at run time; Door's table has to
// refuse a Lamp.
struct Component {
    virtual ~Component() = default;
};

// The defaults are what the failure test compares against, and the order given to ENGINE_REFLECT
// is the order names() returns.
struct Door : Component {
    float Speed = 1.0f;
    std::string Label = "door";
    std::vector<std::int32_t> Steps{1, 2};
    testrecords::Colour Tint{1, 1, 1, 1};
    ENGINE_REFLECT(Door, Speed, Label, Steps, Tint)
};

struct Lamp : Component {
    bool On = false;
    ENGINE_REFLECT(Lamp, On)
};

TEST(FieldTable, SetsFieldsByNameThroughTheBase) {
    Door door;
    Component& component = door;
    const auto& fields = json::FieldTable<Component>::of<Door>();
    EXPECT_EQ(fields.names(), (std::vector<std::string_view>{"Speed", "Label", "Steps", "Tint"}));
    EXPECT_TRUE(fields.has("Tint"));
    // Names are case-sensitive: "speed" is not "Speed".
    EXPECT_FALSE(fields.has("speed"));

    ASSERT_TRUE(fields.set(component, "Speed", Json::parse("2.5")));
    ASSERT_TRUE(fields.set(component, "Label", Json::parse(R"("Дверь")")));
    ASSERT_TRUE(fields.set(component, "Steps", Json::parse("[4]")));
    ASSERT_TRUE(fields.set(component, "Tint", Json::parse(R"({"g":0.5})")));  // over the current value
    EXPECT_EQ(door.Speed, 2.5f);
    EXPECT_EQ(door.Label, "Дверь");
    EXPECT_EQ(door.Steps, std::vector<std::int32_t>{4});
    EXPECT_EQ(door.Tint.r, 1.0f);
    EXPECT_EQ(door.Tint.g, 0.5f);
}

// Two of these values fail partway: Steps has a good element 0 and Tint a good r of 0 before the
// bad part. The checks after the loop still find {1, 2} and r = 1, so no partial value gets
// stored.
TEST(FieldTable, FailuresNameTheFieldAndChangeNothing) {
    Door door;
    Lamp lamp;
    const auto& fields = json::FieldTable<Component>::of<Door>();
    struct Case {
        const char* name;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"Speed", R"("fast")", "Speed: expected a number"},
        {"Steps", "[1,\"2\"]", "Steps[1]: expected an integer"},
        {"Tint", R"({"r":0,"g":"x"})", "Tint.g: expected a number"},
        {"Missing", "1", "unknown field \"Missing\""},
    };
    for (const auto& c : cases) {
        auto status = fields.set(door, c.name, Json::parse(c.value));
        ASSERT_FALSE(status) << c.name;
        EXPECT_EQ(status.error(), c.reason);
    }
    EXPECT_EQ(door.Speed, 1.0f);
    EXPECT_EQ(door.Steps, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(door.Tint.r, 1.0f);
    EXPECT_EQ(door.Tint.g, 1.0f);

    // Name and value would both suit a Door; the type of the object is the sole reason to refuse.
    auto wrongObject = fields.set(lamp, "Speed", Json::parse("3"));
    EXPECT_FALSE(wrongObject);
    EXPECT_NE(wrongObject.error().find("not of the type"), std::string::npos);
    ASSERT_TRUE(json::FieldTable<Component>::of<Lamp>().set(lamp, "On", Json::parse("true")));
    EXPECT_TRUE(lamp.On);
}

// The record serves as its own base here, so Colour needs no common base class.
TEST(FieldTable, PlainRecordWithoutBase) {
    testrecords::Colour colour;
    ASSERT_TRUE(json::FieldTable<testrecords::Colour>::of<testrecords::Colour>().set(colour, "a", Json::parse("1")));
    EXPECT_EQ(colour.a, 1.0f);
}

}  // namespace
