// The level's other records and behaviours: the start point, dialogue and trigger records, the finish volume, the
// editor button and the death check.

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "level/map/ObjectRecord.h"
#include "level/signals/Output.h"
#include "play/level/FinishTrigger.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayUIControler.h"

namespace playtest {
namespace {

// Records how the loader places the player.
class RecordingPlayer : public play::PlayerStart {
public:
    engine::Vector3 position;
    engine::Quaternion rotation;
    // A count instead of a flag, so that a test can tell one call from several.
    int begun = 0;

    engine::Vector3 up() const override { return engine::Vector3::up(); }
    void placeAt(engine::Vector3 p, engine::Quaternion q) override {
        position = p;
        rotation = q;
    }
    void beginPlay() override { ++begun; }
};

// Adds a recording player, the death check and the play UI to the "Play" scene. The two pointers
// are null until play() builds that scene, and each further play() points them at the new scene's
// components.
class LevelFlowTest : public LevelFixture {
protected:
    RecordingPlayer* player = nullptr;
    play::KillSystem* kill = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        // The base builder is copied before extraBuild is replaced, and runs first because the
        // lookup of "PlayMapBuild" below needs the object it creates. LevelFixture::SetUp has to
        // come before this, as it assigns extraBuild itself.
        auto build = extraBuild;
        extraBuild = [this, build](engine::Scene& scene) {
            build(scene);
            if (scene.name() != "Play") return;
            engine::GameObject& body = scene.createObject("Player");
            player = &body.addComponent<RecordingPlayer>();
            kill = &body.addComponent<play::KillSystem>();
            kill->FastKill = &scene.createObject("FastKill");
            // Both death screens start inactive, so finding one active later shows that the death
            // check switched it on.
            kill->FastKill->setActive(false);
            kill->WaterKillUI = &scene.createObject("WaterKillUI");
            kill->WaterKillUI->setActive(false);
            scene.find("PlayMapBuild")->getComponent<play::PlayMapBuild>()->Player = player;
            engine::GameObject& ui = scene.createObject("PlayUI");
            ui.addComponent<play::PlayUIControler>().buttonSwitchToEditor = &scene.createObject("SwitchToEditor");
        };
    }

    // Takes a whole ObjectRecord, for fields such as euler, Dialogs or triggerEnd that object()
    // has no parameter for.
    void record(const std::string& name, const level::ObjectRecord& object) {
        map.SaveDataObject.push_back(level::writeObjectRecord(prop(name), object));
    }
};

TEST_F(LevelFlowTest, StartPointPlacesThePlayerAboveItAndLetsItMove) {
    level::ObjectRecord start;
    start.position = {1, 2, 3};
    start.euler = {0, 270, 0};
    record("StartPoint", start);
    storeForTestPlay();
    play();
    EXPECT_FALSE(h.find("Level/StartPoint")) << "nothing is created for it";
    // The player stands two units above the record: y is 2 + 2 = 4, while x and z are kept.
    EXPECT_EQ(player->position, engine::Vector3(1, 4, 3));
    // The angle has gone through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(player->rotation.eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(player->begun, 1);
}

TEST_F(LevelFlowTest, DialogueFogAndTriggerRecordsFillTheirObjects) {
    level::ObjectRecord dialog;
    dialog.ID_Mexanizm = 1;
    dialog.Dialogs = {3, 7};
    record("Dialog", dialog);
    level::ObjectRecord fog;
    fog.ID_Mexanizm = 2;
    fog.FogColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    fog.FogDistans = "35";
    fog.FogLerpSpeed = "1.5";
    record("Fog", fog);
    level::ObjectRecord trigger;
    trigger.triggerEnd = {4, 0, -2};
    record("Trigger", trigger);
    // Checks the written text before the loader reads it, so a failure here points at the record
    // writer and not at the loading below.
    ASSERT_EQ(map.SaveDataObject[0].D.back(), "3, 7");
    storeForTestPlay();
    play();
    // ObjDataSaves is looked up by ID_Mexanizm: 1 is the dialogue and 2 the fog, whatever their
    // place in the map.
    EXPECT_EQ(loader().ObjDataSaves.at(1)->Dialogs, (std::vector<std::int32_t>{3, 7}));
    const level::ObjDataSave* zone = loader().ObjDataSaves.at(2);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->FogDistans, "35");
    EXPECT_EQ(zone->FogLerpSpeed, "1.5");
    // Compared in 8-bit channels, so float differences too small to change a channel don't fail
    // the test.
    EXPECT_EQ(engine::Color32(zone->FogColor), engine::Color32(fog.FogColor));
    engine::GameObject* volume = h.find("Level/Trigger/Volume");
    ASSERT_TRUE(volume);
    // On each axis the volume covers the cells from the record to triggerEnd, both included: |4| +
    // 1 = 5, |0| + 1 = 1, |-2| + 1 = 3. Its centre is halfway along, at (2, 0, -1).
    EXPECT_EQ(volume->transform().localScale(), engine::Vector3(5, 1, 3));
    EXPECT_EQ(volume->transform().position(), engine::Vector3(2, 0, -1));
}

TEST_F(LevelFlowTest, ThePlayerWalkingThroughThePresenceVolumeSwitchesItsNode) {
    level::ObjectRecord trigger;
    trigger.triggerEnd = {4, 0, -2};
    record("Trigger", trigger);
    storeForTestPlay();
    play();
    auto* node = h.find("Level/Trigger")->getComponent<level::Output>();
    ASSERT_TRUE(node);
    engine::GameObject& body = h.createObject("Player");
    // Outside the volume, which spans z from -2.5 to 0.5, while this box begins at 4.75.
    body.transform().setPosition({0, 0, 5});
    body.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    // Kinematic, so gravity doesn't move the body and its place changes by setPosition alone.
    body.addComponent<engine::RigidBody>().setKinematic(true);
    h.step(0.02f);
    EXPECT_FALSE(node->boolOutput);
    body.transform().setPosition({4, 0, -2});  // the far corner cell, inside only once the volume is stretched
    h.step(0.02f);
    EXPECT_TRUE(node->boolOutput);
    body.transform().setPosition({0, 0, 5});
    h.step(0.02f);
    EXPECT_FALSE(node->boolOutput) << "a \"0\" time-out switches off as the player leaves";
}

TEST_F(LevelFlowTest, FinishVolumeFinishesOnlyForThePlayer) {
    object("FinishTrigger", {0, 0, 0});
    storeForTestPlay();
    play();
    auto* finish = h.find("Level/FinishTrigger")->getComponent<play::FinishTrigger>();
    ASSERT_TRUE(finish);
    auto& cube = h.createObject("Cube").addComponent<engine::BoxCollider>();
    // The handler is called directly, which tests its choice of collider apart from the physics.
    // The nextScene() after it runs ten steps, giving a wrongly started switch time to show.
    finish->onTriggerEnter(cube);
    EXPECT_EQ(nextScene(), "");
    engine::GameObject& body = h.createObject("Body");
    // The tag is what marks this body as the player; its name is "Body".
    body.setTag("Player");
    finish->onTriggerEnter(body.addComponent<engine::BoxCollider>());
    EXPECT_EQ(nextScene(), "Building");
}

TEST_F(LevelFlowTest, ThePlayerWalkingIntoTheFinishVolumeFinishes) {
    object("FinishTrigger", {0, 0, 0});
    storeForTestPlay();
    play();
    engine::GameObject& body = h.createObject("Body");
    body.setTag("Player");
    body.transform().setPosition({10, 0, 0});
    body.addComponent<engine::BoxCollider>();
    body.addComponent<engine::RigidBody>().setKinematic(true);
    // These steps and the ten inside nextScene() run with the body far off, so the finish seen
    // later comes from the move and not from the body's mere presence.
    h.step(0.02f);
    h.step(0.02f);
    EXPECT_EQ(nextScene(), "");
    body.transform().setPosition({1, 0, 0});
    h.step(0.02f);  // the physics step sees the body inside the volume
    EXPECT_EQ(nextScene(), "Building");
}

TEST_F(LevelFlowTest, EditorButtonShowsOnlyInATestPlay) {
    storeForTestPlay();
    play();
    // Looks the button up on each call, because the second play() replaces the scene and a pointer
    // kept from the first would be stale.
    const auto button = [this] {
        return h.find("PlayUI")->getComponent<play::PlayUIControler>()->buttonSwitchToEditor;
    };
    EXPECT_TRUE(button()->activeSelf());
    // The same map is stored again as a pack of one; storePack also overwrites GameMode, which
    // ends the test play.
    storePack("Workshop", {11}, 0);
    play();
    EXPECT_FALSE(button()->activeSelf());
}

TEST_F(LevelFlowTest, LeavingTheKillBoxKillsOnTheNextStepOnlyOutsideTheRooms) {
    sector({0, 0, 0});
    storeForTestPlay();
    play();
    // Set before the move, so the body is never outside the box without the room's protection.
    kill->startRoom = true;
    kill->transform().setPosition({0, -50, 0});
    h.runFor(0.1f);
    EXPECT_FALSE(kill->KillFast);
    kill->startRoom = false;
    // Death takes two steps here: the first notices the position and sets KillFast, the second
    // turns that into KillTarget and shows the screen.
    h.step(0.02f);
    EXPECT_TRUE(kill->KillFast);
    h.step(0.02f);
    EXPECT_TRUE(kill->KillTarget);
    EXPECT_TRUE(kill->FastKill->activeSelf());
    // Back inside the box, where a check that merely followed the position would clear the death
    // again.
    kill->transform().setPosition({0, 0, 0});
    h.runFor(0.1f);
    EXPECT_TRUE(kill->KillTarget) << "death is one way";
}

TEST_F(LevelFlowTest, WaterAndKillVolumesKill) {
    sector({0, 0, 0});
    storeForTestPlay();
    play();
    kill->KillWater = true;
    h.step(0.02f);
    EXPECT_TRUE(kill->KillTarget);
    EXPECT_TRUE(kill->WaterKillUI->activeSelf());
    EXPECT_FALSE(kill->FastKill->activeSelf());

    // A new scene gives a new KillSystem with its flags unset; the first one is already dead and
    // could not show a second cause.
    play();
    engine::GameObject& volume = h.createObject("Spikes");
    volume.setTag("Kill");
    // Called between steps, so a single step is enough for the death, against two when the box
    // check has to notice first.
    kill->onTriggerEnter(volume.addComponent<engine::BoxCollider>());
    h.step(0.02f);
    EXPECT_TRUE(kill->KillTarget);
    EXPECT_TRUE(kill->FastKill->activeSelf());
}

}  // namespace
}  // namespace playtest
