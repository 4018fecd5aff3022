// Values kept behind setters (as colliders keep their sizes) reach clones through the setter, with references into
// the cloned tree moved to their copies.

#include <vector>

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using resourcetest::TestLamp;

// Keeps its state private and offers it through getters and setters, with a counter that reveals
// how often the level setter ran.
class TestGauge : public engine::Behaviour {
public:
    float level() const { return level_; }
    void setLevel(float level) {
        // Values above 10 are capped: 12 is stored as 10, while 7 is stored as it is. Writing to
        // the field directly would bypass both this limit and the counter.
        level_ = level > 10 ? 10 : level;
        ++pushes;
    }
    Ref<TestLamp> needle() const { return needle_; }
    void setNeedle(Ref<TestLamp> needle) { needle_ = needle; }
    const std::vector<Ref<TestLamp>>& marks() const { return marks_; }
    void setMarks(std::vector<Ref<TestLamp>> marks) { marks_ = std::move(marks); }

    int pushes = 0;

    // Each pair names a getter and the setter that belongs to it. The counter is not listed, so a
    // clone starts with its own 0 instead of inheriting the original's count.
    ENGINE_REFLECT(TestGauge, (level, setLevel), (needle, setNeedle), (marks, setMarks))

private:
    float level_ = 0;
    Ref<TestLamp> needle_;
    std::vector<Ref<TestLamp>> marks_;
};

TEST(PropertyClone, PropertiesAreCopiedThroughTheirSettersWithReferencesRemapped) {
    engine::testing::Harness h;
    resourcetest::registerTestTypes();
    // Has to happen before the clone call, because the cloner refuses trees with unregistered
    // component types.
    ASSERT_TRUE(engine::resources::ComponentTypes::add<TestGauge>("TestGauge"));

    GameObject& dial = h.createObject("dial");
    GameObject& tip = h.createObject("tip", &dial.transform());
    auto& inside = tip.addComponent<TestLamp>();
    auto& outside = h.createObject("far").addComponent<TestLamp>();
    auto& gauge = dial.addComponent<TestGauge>();
    gauge.setLevel(7);
    gauge.setNeedle(&inside);
    // One reference into the tree and one out of it, so that remapping inside a list passed by
    // value through a setter is covered as well.
    gauge.setMarks({&inside, &outside});

    GameObject* copy = engine::resources::ObjectCloner::clone(dial);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<TestGauge>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->level(), 7.0f);
    // The original also stands at 1 after setLevel(7). A clone that bypassed the setter would show
    // 0, and one that copied the counter and then called the setter would show 2.
    EXPECT_EQ(copied->pushes, 1) << "the clone's value went through its setter once";
    TestLamp* copiedTip = copy->transform().find("tip")->gameObject().getComponent<TestLamp>();
    EXPECT_EQ(copied->needle().get(), copiedTip) << "a reference into the tree follows the copy";
    ASSERT_EQ(copied->marks().size(), 2u);
    EXPECT_EQ(copied->marks()[0].get(), copiedTip);
    EXPECT_EQ(copied->marks()[1].get(), &outside) << "a reference outside the tree is kept";
    EXPECT_EQ(gauge.needle().get(), &inside) << "the original is untouched";
}

}  // namespace
