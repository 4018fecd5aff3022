/*
 * Pins down the order in which behaviour hooks run as objects are created, activated, stepped and
 * destroyed. Recorder components append "object.hook" entries to a shared Journal, and their
 * callbacks let a test act from inside a hook. Harness steps drive the frames, after which the
 * journal is compared whole or filtered through only().
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using engine::testing::Harness;
using enginetest::Journal;
using enginetest::Recorder;

// Keeps only the entries of the given hooks, so a test reads the order it is about.
Journal only(const Journal& j, std::initializer_list<std::string> hooks) {
    // A hook matches at the end of an entry, right after a dot: "late" picks "a.late" but not
    // "late.awake". Entries without a dot, such as "built", are never kept.
    Journal out;
    for (const auto& e : j)
        for (const auto& h : hooks)
            if (e.size() > h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0 &&
                e[e.size() - h.size() - 1] == '.')
                out.push_back(e);
    return out;
}

TEST(Lifecycle, WakeAndEnableRunBeforeAddComponentReturnsAndStartBeforeFirstUpdate) {
    Journal j;
    Harness h;
    h.createObject("a").addComponent<Recorder>(j);
    // No frame has run yet, so both entries come from addComponent itself.
    EXPECT_EQ(j, (Journal{"a.awake", "a.enable"}));
    h.step();
    EXPECT_EQ(only(j, {"start", "update", "late"}), (Journal{"a.start", "a.update", "a.late"}));
}

TEST(Lifecycle, ObjectCreatedDuringWakeIsAwakeBeforeTheCreatorsCallReturns) {
    Journal j;
    Harness h;
    // Built by hand because addComponent wakes the component at once; a callback set on the
    // reference it returns would come too late.
    auto made = std::make_unique<Recorder>(j);
    made->onAwake = [&] {
        h.createObject("child").addComponent<Recorder>(j);
        j.push_back("host.awake-returns");
    };
    h.createObject("host").addComponent(std::move(made));
    // The child's awake and enable both fall inside the host's awake, before the host is enabled.
    EXPECT_EQ(j, (Journal{"host.awake", "child.awake", "child.enable", "host.awake-returns", "host.enable"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    Journal j;
    Harness h;
    auto& spawner = h.createObject("spawner").addComponent<Recorder>(j);
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The hook runs every frame; the flag limits it to one new object.
        if (spawned) return;
        spawned = true;
        h.createObject("late").addComponent<Recorder>(j);
    };
    h.step();
    Journal firstFrame = only(j, {"awake", "start", "update"});
    EXPECT_EQ(firstFrame, (Journal{"spawner.awake", "spawner.start", "spawner.update", "late.awake"}));
    j.clear();
    h.step();
    // The newcomer's start comes before all updates of the frame, even that of the older spawner.
    EXPECT_EQ(only(j, {"start", "update"}), (Journal{"late.start", "spawner.update", "late.update"}));
}

TEST(Lifecycle, DestroyIsImmediateForReferencesAndRunsHooksAtEndOfFrame) {
    Journal j;
    Harness h;
    GameObject& parent = h.createObject("parent");
    GameObject& child = h.createObject("child", &parent.transform());
    parent.addComponent<Recorder>(j);
    auto& childRec = child.addComponent<Recorder>(j);
    // A Ref tests false as soon as its target is destroyed, which lets the killer check the effect
    // within the same update.
    engine::Ref<GameObject> parentRef = &parent;
    engine::Ref<Recorder> childRecRef = &childRec;
    h.step();
    j.clear();

    auto& killer = h.createObject("killer").addComponent<Recorder>(j);
    // The killer was created last, so parent and child have already had their update when it
    // destroys them.
    killer.onUpdate = [&] {
        h.runtime().destroy(&parent);
        EXPECT_FALSE(parentRef);
        EXPECT_FALSE(childRecRef) << "children die with their parent";
        EXPECT_EQ(h.find("parent"), nullptr);
        j.push_back("after-destroy-call");
    };
    h.step();
    // parent and child still got this frame's calls up to the destroy call; their hooks run at frame end.
    Journal tail = only(j, {"disable", "destroy", "after-destroy-call", "late"});
    // Disable runs through the whole tree before destroy does, parent first each time. Neither
    // object gets its late update, as both were destroyed before that phase.
    EXPECT_EQ(tail, (Journal{"killer.late", "parent.disable", "child.disable", "parent.destroy", "child.destroy"}));
    EXPECT_EQ(h.scene().objectCount(), 1u);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenActivatedAndDisabledBehaviourStartsWhenEnabled) {
    Journal j;
    Harness h;
    GameObject& sleeper = h.createObject("sleeper");
    // Must come before addComponent, which would otherwise wake the recorder immediately.
    sleeper.setActive(false);
    sleeper.addComponent<Recorder>(j);
    GameObject& off = h.createObject("off");
    auto& offRec = off.addComponent<Recorder>(j);
    // Awake and enable have already run by now, so this adds a disable, and the frame below passes
    // without a start.
    offRec.setEnabled(false);
    h.step();
    EXPECT_EQ(j, (Journal{"off.awake", "off.enable", "off.disable"}));
    j.clear();

    sleeper.setActive(true);
    offRec.setEnabled(true);
    h.step();
    // "off" is enabled again but not woken again. Its start, held back while it was disabled,
    // comes in this frame after both enables.
    EXPECT_EQ(only(j, {"awake", "enable", "start"}),
              (Journal{"sleeper.awake", "sleeper.enable", "off.enable", "sleeper.start", "off.start"}));
    j.clear();
    sleeper.setActive(false);
    // No step in between: deactivation runs the disable hook within the call.
    EXPECT_EQ(j, (Journal{"sleeper.disable"}));
}

TEST(Lifecycle, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
    Journal j;
    Harness h;
    GameObject& parent = h.createObject("p");
    GameObject& child = h.createObject("c", &parent.transform());
    child.addComponent<Recorder>(j);
    parent.setActive(false);
    // The child's own flag stays set while its parent is off, which is why reactivating the parent
    // alone enables it again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(only(j, {"enable", "disable"}), (Journal{"c.enable", "c.disable", "c.enable"}));
}

TEST(Lifecycle, ActivationBatchWakesWholeTreeAfterItIsBuilt) {
    Journal j;
    Harness h;
    {
        // Holds back awake and enable until it goes out of scope at the end of this block, so
        // "built" is logged first.
        engine::Runtime::ActivationBatch batch(h.runtime());
        GameObject& root = h.createObject("root");
        auto& rootRec = root.addComponent<Recorder>(j);
        // Setting the callback after addComponent works here because the batch delays the wake.
        rootRec.onAwake = [&] { EXPECT_NE(root.transform().find("kid"), nullptr) << "the tree exists at wake"; };
        GameObject& kid = h.createObject("kid", &root.transform());
        kid.addComponent<Recorder>(j);
        EXPECT_TRUE(j.empty());
        j.push_back("built");
    }
    EXPECT_EQ(j, (Journal{"built", "root.awake", "root.enable", "kid.awake", "kid.enable"}));
}

TEST(Lifecycle, FixedStepsRunFromAccumulatedTime) {
    Journal j;
    Harness h;
    h.createObject("a").addComponent<Recorder>(j);
    // In the last two rows 0.019 s is just short of a step, and the following 0.001 s completes
    // it.
    struct Case {
        float delta;
        int expectedSteps;
    };
    // 0.02 s steps: 0.05 gives 2 and carries 0.01; the next 0.01 completes a third.
    for (Case c : {Case{0.05f, 2}, Case{0.01f, 1}, Case{0.019f, 0}, Case{0.001f, 1}}) {
        // Cleared each time so that the count covers this frame alone, while the time carried over
        // stays in the runtime.
        j.clear();
        h.step(c.delta);
        EXPECT_EQ(static_cast<int>(only(j, {"fixed"}).size()), c.expectedSteps) << "delta " << c.delta;
    }
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Journal j;
    Harness h;
    auto& bad = h.createObject("bad").addComponent<Recorder>(j);
    bad.onUpdate = [] { throw std::runtime_error("broken update"); };
    h.createObject("good").addComponent<Recorder>(j);
    h.step();
    EXPECT_TRUE(h.logged(engine::LogKind::Exception, "broken update"));
    // The object that threw still gets its late update in the same frame, as does the one after
    // it.
    EXPECT_EQ(only(j, {"late"}), (Journal{"bad.late", "good.late"}));
}

TEST(Lifecycle, SendMessageReachesHandlersByName) {
    Journal j;
    Harness h;
    GameObject& cell = h.createObject("cell");
    auto& rec = cell.addComponent<Recorder>(j);
    int index = -1;
    // std::any_cast needs the exact type sent: the literal 7 is an int, and another type would
    // throw std::bad_any_cast.
    rec.onMessage("ScrollCellIndex", [&](const std::any& a) { index = std::any_cast<int>(a); });
    // The return value tells whether a handler took the message.
    EXPECT_TRUE(cell.sendMessage("ScrollCellIndex", 7));
    EXPECT_FALSE(cell.sendMessage("Unknown"));
    EXPECT_EQ(index, 7);
}

}  // namespace

namespace {

TEST(Lifecycle, ObjectsAndComponentsAddedToADestroyedTreeAreBornDestroyed) {
    Journal j;
    Harness h;
    engine::Ref<GameObject> parent = &h.createObject("parent");
    engine::Ref<GameObject> child;
    engine::Ref<Recorder> lateRec;
    auto& killer = h.createObject("killer").addComponent<Recorder>(j);
    killer.onUpdate = [&] {
        GameObject* p = parent.get();
        // The Ref gives null once the parent is destroyed, so the later frames leave here and
        // create nothing more.
        if (!p) return;
        h.runtime().destroy(p);
        // Goes through the raw pointer taken before the destroy call, as the Ref is already null.
        // The object itself lasts until the end of the frame.
        child = &h.createObject("child", &p->transform());
        lateRec = &p->addComponent<Recorder>(j);
    };
    h.step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(lateRec);
    // Just the killer is left; the child added to the dying tree went with it.
    EXPECT_EQ(h.scene().objectCount(), 1u);
    h.steps(2);
    // The recorder added after the destroy call never woke, not even in the two extra frames.
    EXPECT_EQ(std::count(j.begin(), j.end(), "parent.awake"), 0);
}

}  // namespace
