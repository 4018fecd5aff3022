/*
 * Covers two registries that are used through static calls: component types by name, and assets by
 * type and name. Component types are registered under a name, then looked up by that name or by an
 * instance, and the entry can create components and set their fields from JSON. Assets go through
 * a loader set per type, and loaded results are remembered per root folder. Both registries exist
 * apart from the harness, which the first test uses to read the log.
 */
#include <gtest/gtest.h>

#include "TempContent.h"
#include "TestComponents.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/testing/Harness.h"

namespace {

using engine::LogKind;
using engine::resources::Assets;
using engine::resources::ComponentTypes;
using namespace resourcetest;

// Has no fields of its own. It serves as a second type that tries to take a name already in use.
struct OtherLamp : engine::Behaviour {
    ENGINE_REFLECT(OtherLamp)
};

struct Texture {
    std::string name;
};

// Name and type are bound one to one. Repeating the same pair succeeds, so registration may run
// more than once, while a taken name or a second name for a known type is refused and leaves no
// entry behind.
TEST(ComponentTypes, OneNamePerTypeAndOneTypePerName) {
    engine::testing::Harness h;
    registerTestTypes();
    EXPECT_TRUE(ComponentTypes::add<TestLamp>("TestLamp")) << "the same registration again";
    EXPECT_FALSE(ComponentTypes::add<OtherLamp>("TestLamp"));
    EXPECT_TRUE(h.logged(LogKind::Error, "'TestLamp' was not registered: another type has that name"));
    EXPECT_FALSE(ComponentTypes::add<TestLamp>("Lamp2"));
    EXPECT_TRUE(h.logged(LogKind::Error, "the type has another name (TestLamp)"));
    EXPECT_EQ(ComponentTypes::find("Lamp2"), nullptr);

    const auto* type = ComponentTypes::find("TestLamp");
    ASSERT_NE(type, nullptr);
    // A plain local object is enough here, as the lookup goes by its type and needs no game
    // object.
    TestLamp lamp;
    EXPECT_EQ(ComponentTypes::of(lamp), type);
    EXPECT_EQ(type->fields->names(), (std::vector<std::string_view>{"Tint", "Intensity", "Bulb"}));
    auto made = type->create();
    EXPECT_NE(dynamic_cast<TestLamp*>(made.get()), nullptr);
}

// A reference can be resolved only while the objects around it are being built. Outside of that
// the field setter reports an error for a reference, but accepts null, which needs no resolving.
TEST(ComponentTypes, ReferencesAreReadOnlyWhileATemplateIsBuilt) {
    registerTestTypes();
    TestSwitch sw;
    const auto& fields = *ComponentTypes::find("TestSwitch")->fields;
    auto status = fields.set(sw, "Self", nlohmann::ordered_json::parse(R"({"ref":""})"));
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "Self: references are read only in templates and scenes");
    EXPECT_TRUE(fields.set(sw, "Self", nullptr)) << "null is no reference";
}

TEST(Assets, LoadedOncePerNameUnderEachRoot) {
    // Captured by reference in the loader below. That loader is replaced before the test ends, so
    // it is not called after this counter is gone.
    int loads = 0;
    Assets::setLoader<Texture>([&](std::string_view name) -> std::shared_ptr<Texture> {
        ++loads;
        if (name == "Missing") return nullptr;
        return std::make_shared<Texture>(Texture{std::string(name)});
    });
    EXPECT_TRUE(Assets::hasLoader<Texture>());
    auto white = Assets::load<Texture>("White");
    ASSERT_TRUE(white);
    EXPECT_EQ(white->name, "White");
    EXPECT_EQ(Assets::load<Texture>("White"), white);
    EXPECT_NE(Assets::load<Texture>("Black"), white);
    // Three loads of two names: the second request for White was served from memory.
    EXPECT_EQ(loads, 2);

    EXPECT_FALSE(Assets::load<Texture>("Missing"));
    EXPECT_FALSE(Assets::load<Texture>("Missing"));
    EXPECT_EQ(loads, 4) << "a failure is not remembered";
    {
        // Switches to another root for this block. When the block ends the first root is back, and
        // so is the asset remembered for it.
        TempContent other;
        EXPECT_NE(Assets::load<Texture>("White"), white) << "another root, another asset";
    }
    EXPECT_EQ(Assets::load<Texture>("White"), white);

    Assets::setLoader<Texture>([](std::string_view) { return std::make_shared<Texture>(Texture{"new"}); });
    EXPECT_EQ(Assets::load<Texture>("White")->name, "new") << "a new loader forgets what the old one loaded";
    EXPECT_FALSE(Assets::hasLoader<int>());
    EXPECT_EQ(Assets::load<int>("White"), nullptr);
}

}  // namespace
