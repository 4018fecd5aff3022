// The gates and the start signal: truth tables on the gate clock, events only on a change, port rules.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "play/level/PlayMapBuild.h"
#include "play/logic/AND.h"
#include "play/logic/LogicStartSignal.h"
#include "play/logic/NOT.h"
#include "play/logic/OR.h"
#include "play/logic/XOR.h"
#include "play/settings/Settings.h"

namespace {

using level::Output;

// Wires nodes and gates by hand and drives them without running time. A gate reads its sockets
// when the clock event is raised, computes, and writes the result to its own Output, which the
// next gate can have on a socket. A test therefore sets its sources first, then ticks, then reads.
class SignalNetworkTest : public ::testing::Test {
protected:
    engine::testing::Harness h;

    Output& source(const std::string& name) { return h.createObject(name).addComponent<Output>(); }

    // The node and the saved data go on before the gate, which reaches them through its Imput and
    // ObjDataSave. Tests use both right after this call, with no step in between. Creation order
    // matters too, since it decides the order in which gates tick.
    template <class Gate>
    Gate& gate(const std::string& name) {
        engine::GameObject& object = h.createObject(name);
        object.addComponent<Output>();
        object.addComponent<level::ObjDataSave>();
        return object.addComponent<Gate>();
    }

    // Counts the events of a node while the test lives.
    int& events(Output& node) {
        // Each counter has its own allocation, so its address stays the same when the vector
        // grows. The subscription and the returned reference both depend on that.
        counters_.push_back(std::make_unique<int>(0));
        int* count = counters_.back().get();
        node._OutputEvent.subscribe([count] { ++*count; });
        return *count;
    }

    // The clock is a static event shared by the whole process, so one call reaches the subscribed
    // gates in the order they subscribed.
    static void tick() { play::Settings::_TactRate.raise(); }

private:
    std::vector<std::unique_ptr<int>> counters_;
};

struct TruthRow {
    bool a, b, andValue, orValue, xorValue;
};

// The three gates share the same two sources, so one tick per row checks them side by side. The
// rows run on the same gates without a reset, which also covers the changes from one row to the
// next.
TEST_F(SignalNetworkTest, TwoInputGatesFollowTheirTruthTablesOnTheTick) {
    Output& a = source("A");
    Output& b = source("B");
    auto& andGate = gate<play::AND>("And");
    auto& orGate = gate<play::OR>("Or");
    auto& xorGate = gate<play::XOR>("Xor");
    for (play::LogicGate* g : std::vector<play::LogicGate*>{&andGate, &orGate, &xorGate}) {
        g->Imput->output1.push_back(&a);
        g->Imput->output2.push_back(&b);
    }
    const TruthRow rows[] = {{false, false, false, false, false},
                             {true, false, false, true, true},
                             {false, true, false, true, true},
                             {true, true, true, true, false}};
    for (const TruthRow& row : rows) {
        // Written directly and not published, since a gate reads the value on its tick and needs
        // no event from its source.
        a.boolOutput = row.a;
        b.boolOutput = row.b;
        tick();
        EXPECT_EQ(andGate.Imput->boolOutput, row.andValue) << row.a << row.b;
        EXPECT_EQ(orGate.Imput->boolOutput, row.orValue) << row.a << row.b;
        EXPECT_EQ(xorGate.Imput->boolOutput, row.xorValue) << row.a << row.b;
    }
}

TEST_F(SignalNetworkTest, GateRaisesOnlyWhenItsResultChanges) {
    Output& a = source("A");
    auto& orGate = gate<play::OR>("Or");
    orGate.Imput->output1.push_back(&a);
    int& raised = events(*orGate.Imput);
    // The result is false before and after, so even the first tick must stay silent.
    tick();
    tick();
    EXPECT_EQ(raised, 0);
    a.publish(true);
    EXPECT_EQ(raised, 0) << "gates react only on their tick";
    tick();
    EXPECT_EQ(raised, 1);
    // The source is still true, but the result no longer changes, so the count stays at 1.
    tick();
    tick();
    EXPECT_EQ(raised, 1);
    a.publish(false);
    tick();
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(orGate.Imput->boolOutput);
}

TEST_F(SignalNetworkTest, UnwiredPortsKeepTheirStoredValue) {
    Output& a = source("A");
    auto& andGate = gate<play::AND>("And");
    andGate.Imput->output1.push_back(&a);
    a.boolOutput = true;
    tick();
    // Port 1 reads true from its source while port 2 has none and keeps its initial false, so AND
    // gives false.
    EXPECT_FALSE(andGate.Imput->boolOutput) << "an unwired second port counts as false";

    auto& preset = gate<play::AND>("Preset");
    // With nothing on the second socket a tick must not overwrite this, and true AND true then
    // gives true.
    preset.boolOutput2 = true;  // a template may set a port
    preset.Imput->output1.push_back(&a);
    tick();
    EXPECT_TRUE(preset.Imput->boolOutput);
}

TEST_F(SignalNetworkTest, NotTurnsTrueOnceWhenUnwiredAndFollowsItsSource) {
    auto& lone = gate<play::NOT>("Lone");
    int& loneEvents = events(*lone.Imput);
    // The result goes from false to true on the first tick and stays there, so five ticks raise
    // one event.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_TRUE(lone.Imput->boolOutput);
    EXPECT_EQ(loneEvents, 1);

    Output& a = source("A");
    auto& fed = gate<play::NOT>("Fed");
    fed.Imput->output1.push_back(&a);
    fed.Imput->output2.push_back(&a);  // a one-input gate ignores socket 1
    tick();
    EXPECT_TRUE(fed.Imput->boolOutput);
    a.publish(true);
    tick();
    EXPECT_FALSE(fed.Imput->boolOutput);
    // The source is true by now, so a gate that read the second socket would have set this port.
    EXPECT_FALSE(fed.boolOutput2);
}

// Looks at the port and not at the gate's result, because several nodes on one socket are joined
// before the gate computes. One true node out of two is enough, and the port falls back when that
// one turns false.
TEST_F(SignalNetworkTest, AnyTrueNodeOnASocketMakesThePortTrue) {
    Output& a = source("A");
    Output& b = source("B");
    auto& orGate = gate<play::OR>("Or");
    orGate.Imput->output1 = {&a, &b};
    b.boolOutput = true;
    tick();
    EXPECT_TRUE(orGate.boolOutput1);
    b.boolOutput = false;
    tick();
    EXPECT_FALSE(orGate.boolOutput1);
}

// Gates tick in the order they were created. A value running along that order passes through the
// chain in one tick; against it, each link costs one more tick, because the reader has already had
// its turn when its source changes.
TEST_F(SignalNetworkTest, ChainedGatesSeeAnEarlierGateInTheSameTickAndALaterOneNextTick) {
    Output& a = source("A");
    auto& first = gate<play::OR>("First");
    auto& after = gate<play::OR>("After");  // ticks after First
    first.Imput->output1.push_back(&a);
    after.Imput->output1.push_back(first.Imput.get());
    a.boolOutput = true;
    tick();
    EXPECT_TRUE(after.Imput->boolOutput);

    Output& c = source("C");
    // Reads from a gate that ticks after it, so on the first tick it still sees the old false.
    auto& before = gate<play::OR>("Before");  // subscribed before Last
    auto& last = gate<play::OR>("Last");
    before.Imput->output1.push_back(last.Imput.get());
    last.Imput->output1.push_back(&c);
    c.boolOutput = true;
    tick();
    EXPECT_TRUE(last.Imput->boolOutput);
    EXPECT_FALSE(before.Imput->boolOutput);
    tick();
    EXPECT_TRUE(before.Imput->boolOutput);
}

TEST_F(SignalNetworkTest, LampsAndWiresShowTheValues) {
    // The four share one name on purpose: the checks compare pointers, and a mix-up between them
    // could not be told from the name.
    auto on = std::make_shared<engine::Material>("Lamp");
    auto off = std::make_shared<engine::Material>("Lamp");
    auto blue = std::make_shared<engine::Material>("Lamp");
    auto orange = std::make_shared<engine::Material>("Lamp");
    Output& a = source("A");
    auto& andGate = gate<play::AND>("And");
    andGate.MaterialAktiv = on;
    andGate.MaterialDeAktiv = off;
    andGate.meshOutput1 = &h.createObject("Lamp1").addComponent<engine::MeshRenderer>();
    andGate.meshOutput2 = &h.createObject("Lamp2").addComponent<engine::MeshRenderer>();
    andGate.meshImput = &h.createObject("Lamp").addComponent<engine::MeshRenderer>();
    level::ObjDataSave& data = *andGate.ObjDataSave;
    data.BluePunctirLR = blue;
    data.OrangePunctirLR = orange;
    level::ObjDataSave::SpawnObj drawn;
    drawn.spawnObjPunctir = &h.createObject("Wire").addComponent<engine::MeshRenderer>();
    // The vector gets a copy, but both copies refer to the same renderer, so the local one can
    // still be used for the checks.
    data.spawnObj.push_back(drawn);
    andGate.Imput->output1.push_back(&a);
    andGate.Imput->output2.push_back(&a);
    a.boolOutput = true;
    tick();
    EXPECT_EQ(andGate.meshOutput1->sharedMaterial(), on);
    EXPECT_EQ(andGate.meshOutput2->sharedMaterial(), on);
    EXPECT_EQ(andGate.meshImput->sharedMaterial(), on);
    // The drawn wire follows the gate's result: blue while it is true, orange while it is false.
    EXPECT_EQ(drawn.spawnObjPunctir->sharedMaterial(), blue);
    a.boolOutput = false;
    tick();
    EXPECT_EQ(andGate.meshImput->sharedMaterial(), off);
    EXPECT_EQ(drawn.spawnObjPunctir->sharedMaterial(), orange);
}

TEST_F(SignalNetworkTest, DestroyedGateLeavesTheClock) {
    // The clock is static and may already have listeners, so the test compares with the count
    // before and not with zero.
    const std::size_t before = play::Settings::_TactRate.size();
    auto& g = gate<play::NOT>("Gone");
    EXPECT_EQ(play::Settings::_TactRate.size(), before + 1);
    h.runtime().destroy(&g.gameObject());
    h.step();
    EXPECT_EQ(play::Settings::_TactRate.size(), before);
    // A raise after the gate is gone must not reach it any more.
    tick();
}

// The start signal does not listen to the clock: ticks leave it false until the build event turns
// it true. The OR gate behind it still needs a tick of its own to pass that on.
TEST_F(SignalNetworkTest, StartSignalTurnsTrueOnceOnTheBuildAndFeedsAGate) {
    engine::GameObject& object = h.createObject("StartSignal");
    Output& node = object.addComponent<Output>();
    object.addComponent<play::LogicStartSignal>();
    int& raised = events(node);
    auto& orGate = gate<play::OR>("Or");
    orGate.Imput->output1.push_back(&node);
    tick();
    EXPECT_FALSE(orGate.Imput->boolOutput);
    play::PlayMapBuild::eventSignature.raise();
    EXPECT_TRUE(node.boolOutput);
    EXPECT_EQ(raised, 1);
    tick();
    EXPECT_TRUE(orGate.Imput->boolOutput);
    h.runtime().destroy(&object);
    h.step();
    // The counter belongs to the fixture and can be read after its node is gone. It stays at 1,
    // because the destroyed signal no longer answers the build event.
    play::PlayMapBuild::eventSignature.raise();
    EXPECT_EQ(raised, 1);
}

}  // namespace
