// Stepping into a lift finishes the level 5 s later, whatever the fade is doing; a second entry starts a second
// wait, but a level load finishes only once.

#include "LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "play/lifts/LiftController.h"

namespace playtest {
namespace {

class LiftFinishTest : public LevelFixture {
protected:
    play::LiftController& lift() {
        engine::GameObject& object = h.createObject("Lift");
        object.addComponent<engine::BoxCollider>().setTrigger(true);
        return object.addComponent<play::LiftController>();
    }
    engine::Collider& player() {
        engine::GameObject& body = h.createObject("Body");
        body.setTag("Player");
        return body.addComponent<engine::BoxCollider>();
    }
};

TEST_F(LiftFinishTest, TheLevelFinishesFiveSecondsAfterTheEntryAndOnlyOnceForTwoEntries) {
    sector({0, 0, 0});
    storePack("Workshop", {11, 12, 13}, 0);
    play();
    play::LiftController& l = lift();
    engine::Collider& body = player();
    l.onTriggerEnter(body);
    h.runFor(1.0f);
    l.onTriggerEnter(body);
    h.runFor(3.9f);
    EXPECT_EQ(store->getInt("Pack|StartSlot"), 0) << "not yet";
    h.runFor(0.2f);
    EXPECT_EQ(store->getInt("Pack|StartSlot"), 1);
    h.runFor(1.0f);
    EXPECT_EQ(store->getInt("Pack|StartSlot"), 1) << "the second wait ends without a second finish";
}

}  // namespace
}  // namespace playtest
