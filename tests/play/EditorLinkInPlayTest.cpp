// A link made with the link panel of scene "Building", saved by the editor's saver and loaded by scene "Play": in
// play the button's node is wired into the door's input socket, and pressing the button opens the door.

#include <string>

#include <gtest/gtest.h>

#include "ContentSceneFixture.h"
#include "editor/links/ButtonSettings.h"
#include "editor/placement/Building.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "level/map/MapBuildSave.h"
#include "level/map/MapKeys.h"
#include "level/mechanisms/PlayLinkTargets.h"
#include "play/mechanisms/DoorController.h"
#include "play/sources/LeverButton.h"

namespace playtest {
namespace {

using engine::Vector3;

class EditorLinkInPlay : public ContentSceneFixture {
protected:
    void SetUp() override {
        ContentSceneFixture::SetUp();
        // The editor's test play of slot 1, map 2.
        store->setString("GameMode", "Building");
        store->setInt("MapPackTarget", 1);
        store->setInt("TargetMapID", 2);
    }

    engine::GameObject& place(const std::string& prop, Vector3 at, Vector3 euler) {
        engine::GameObject* made =
            engine::resources::Templates::instantiate("Buildresources/" + prop, at, engine::Quaternion::euler(euler));
        EXPECT_NE(made, nullptr) << prop;
        made->setName(prop);
        return *made;
    }

    void press(const std::string& path) {
        engine::GameObject* object = h.scene().find(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<engine::Button>()->onClick.raise();
    }

    // Puts the main camera at the pose and runs two physics steps.
    void aim(Vector3 position, Vector3 euler) {
        engine::Camera::main()->transform().setPositionAndRotation(position, engine::Quaternion::euler(euler));
        h.step(0.02f);
        h.step(0.02f);
    }
};

TEST_F(EditorLinkInPlay, AButtonLinkedInTheEditorOpensItsDoorInPlay) {
    h.runtime().scenes().loadScene("Building");
    h.step(0.02f);
    ASSERT_EQ(h.scene().name(), "Building");
    engine::resources::Templates::instantiate("_Sector", {}, engine::Quaternion::identity())->setName("_Sector");
    editor::Building& tool = *editor::Building::_building;
    level::MapBuildSave& saver = *level::MapBuildSave::mapBuildSave;
    // A door put in the +Z wall with the placement tool, a button on the floor.
    saver.Props.findByName("Door")->GetPreview();
    aim({0.5f, 0, 0}, {0, 0, 0});
    tool.bild();
    tool.DestroyPreview();
    auto& source = *place("Button1", {-1.5f, -1.98f, -1.5f}, {270, 0, 0}).getComponent<level::ObjDataSave>();
    h.step(0.02f);
    level::ObjDataSave* door = nullptr;
    for (level::ObjDataSave* placed : h.scene().findObjectsOfType<level::ObjDataSave>())
        if (placed->gameObject().name() == "Door") door = placed;
    ASSERT_NE(door, nullptr) << "the tool put the door in the wall";
    const std::int32_t doorId = door->ID_Mexanizm;

    // Routed as a person does: add a link, a waypoint on the floor, then the door.
    tool.getComponent<editor::ButtonSettings>()->openFor(source);
    press("Canvas/UILinks/UIOptionByttons/AddLink");
    aim({0.5f, 0, 1.2f}, {90, 0, 0});
    press("Canvas/UILinks/UIAddMexanizm/Confirm");
    aim({0.5f, 0, 0}, {0, 0, 0});
    press("Canvas/UILinks/UIAddMexanizm/Confirm");
    ASSERT_EQ(source.A.B.size(), 1u);
    ASSERT_EQ(source.A.B[0].ID, doorId);
    saver.saveFast();
    const std::string saved = store->getString(level::MapKeys::of(1, 2).Save);
    ASSERT_NE(saved.find("\\\"ID\\\":" + std::to_string(doorId) + ","), std::string::npos) << saved;

    h.runtime().scenes().loadScene("Play");
    h.step();
    ASSERT_EQ(h.scene().name(), "Play");
    const level::PlayLinkTargets* targets = level::PlayLinkTargets::found();
    ASSERT_NE(targets, nullptr);
    level::ObjDataSave* builtDoor = targets->ObjDataSaves.at(doorId);
    ASSERT_NE(builtDoor, nullptr) << "the door was built with its mechanism id";
    ASSERT_TRUE(builtDoor->ThisImout);
    const auto buttons = h.scene().findObjectsOfType<play::LeverButton>();
    ASSERT_EQ(buttons.size(), 1u);
    play::LeverButton& button = *buttons.front();
    const auto& socket = builtDoor->ThisImout->output1;
    ASSERT_EQ(socket.size(), 1u) << "the button is wired into the door's input socket";
    ASSERT_EQ(socket[0].get(), button.Imput.get());
    EXPECT_FALSE(socket[0]->boolOutput);
    auto* doorway = builtDoor->gameObject().getComponent<play::DoorController>();
    ASSERT_NE(doorway, nullptr);
    h.runFor(1.5f);
    ASSERT_TRUE(doorway->door1);
    EXPECT_EQ(doorway->door1->size(), play::SlidingDoor::kShutSize) << "a wired door stays shut while its button is up";
    button.Aktiv();
    EXPECT_TRUE(socket[0]->boolOutput) << "pressing the button switches the door's input on";
    h.runFor(1.5f);
    EXPECT_EQ(doorway->door1->size(), play::SlidingDoor::kOpenSize) << "and the door slides open";
}

}  // namespace
}  // namespace playtest
