#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"

namespace {

struct Line {
    std::int32_t ID = 0;
    std::string DialogName;
    bool AudioDownliad = false;
    ENGINE_REFLECT(Line, ID, DialogName, AudioDownliad)
};

// Inherits the members of Line but has no registration of its own. It must not pass as registered
// through its base, since its field extra would then be left out without notice.
struct Unregistered : Line {
    int extra = 0;
};

// Each member's starting value equals its index, so a skipped, repeated or misplaced entry changes
// the sum or breaks the name check.
struct Wide {
    int f0 = 0, f1 = 1, f2 = 2, f3 = 3, f4 = 4, f5 = 5, f6 = 6, f7 = 7, f8 = 8, f9 = 9, f10 = 10, f11 = 11, f12 = 12,
        f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21, f22 = 22, f23 = 23,
        f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34,
        f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39;
    ENGINE_REFLECT(Wide, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20,
                   f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39)
};

TEST(Reflect, FieldsInDeclarationOrderNamedAfterTheMembers) {
    std::vector<std::string> names;
    engine::reflect::forEachField<Line>([&](const auto& field) { names.emplace_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "DialogName", "AudioDownliad"}));
    static_assert(engine::reflect::fieldCount<Line>() == 3);
}

TEST(Reflect, FieldsReachTheMembers) {
    Line line;
    engine::reflect::forEachField<Line>([&](const auto& field) {
        using Value = typename std::decay_t<decltype(field)>::ValueType;
        // field.member is a pointer to member, so it needs an object to act on. The three members
        // differ in type, so each branch writes exactly one of them.
        if constexpr (std::is_same_v<Value, std::int32_t>) line.*field.member = 7;
        if constexpr (std::is_same_v<Value, std::string>) line.*field.member = "Name";
        if constexpr (std::is_same_v<Value, bool>) line.*field.member = true;
    });
    EXPECT_EQ(line.ID, 7);
    EXPECT_EQ(line.DialogName, "Name");
    EXPECT_TRUE(line.AudioDownliad);
}

TEST(Reflect, ManyFieldsAndNoInheritedRegistration) {
    Wide wide;
    int sum = 0, count = 0;
    engine::reflect::forEachField<Wide>([&](const auto& field) {
        EXPECT_EQ(field.name, 'f' + std::to_string(count));
        sum += wide.*field.member;
        ++count;
    });
    EXPECT_EQ(count, 40);
    EXPECT_EQ(sum, 780);
    static_assert(engine::reflect::Reflected<Line>);
    static_assert(!engine::reflect::Reflected<Unregistered>);
    static_assert(!engine::reflect::Reflected<int>);
}

}  // namespace
