// The scene binding on the reference room server: one controller per process with a main and a slave connection on
// one Config, entities made from scene objects and from templates, their poses kept in step both ways, and the
// sample components.

#include <cmath>

#include <gtest/gtest.h>

#include "SceneBindingFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "netclient/scene/Extensions.h"
#include "netclient/scene/NetEntityTransform.h"
#include "netclient/scene/OrvaneAnimSync.h"
#include "netclient/scene/SceneNetEntity.h"
#include "netclient/scene/TestOrvaneVars.h"
#include "netclient/scene/VLM_Spawn.h"

namespace scenetest {
namespace {

using netclient::ClientNetEntity;
using netclient::OrvaneNetworkController;
using netclient::SceneNetEntity;

TEST(SceneNetEntityNames, TheTemplateNameEndsAtTheFirstSpaceOrParenthesis) {
    const std::pair<const char*, const char*> cases[] = {
        {"Door(Clone)", "Door"}, {"Door", "Door"}, {"Crate (1)", "Crate"}, {"(Clone)", ""}};
    for (const auto& [object, name] : cases) EXPECT_EQ(SceneNetEntity::TemplateNameOf(object), name) << object;
}

TEST(ExtensionsConversions, CopyTheComponentsOneToOne) {
    const netclient::OrvaneVector3 v = netclient::Extensions::NetworkVector3({1, -2, 3.5f});
    EXPECT_EQ(netclient::Extensions::Vector3(v), (engine::Vector3{1, -2, 3.5f}));
    engine::Vector3 into;
    netclient::Extensions::Vector3(v, into);
    EXPECT_EQ(into, (engine::Vector3{1, -2, 3.5f}));
    const netclient::OrvaneQuaternion q = netclient::Extensions::NetworkQuaternion({0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(q.X, 0.1f);
    EXPECT_EQ(q.W, 0.9f);
    const engine::Quaternion back = netclient::Extensions::Quaternion(q);
    EXPECT_EQ(back.y, 0.2f);
    EXPECT_EQ(back.z, 0.3f);
}

TEST_F(SceneBindingFixture, ASecondControllerDestroysItselfAndTheFirstKeepsOneSharedConfig) {
    OrvaneNetworkController& first = buildController();
    ASSERT_EQ(OrvaneNetworkController::Api.get(), &first);
    ASSERT_EQ(first.SlaveConnections.size(), 1u);
    netclient::OrvaneConnection& slave = *first.SlaveConnections.at("test");
    EXPECT_EQ(&slave.Config, &first.MainConnection->Config);
    EXPECT_EQ(first.Config.AppName, "TessmoorServer");
    EXPECT_EQ(first.Config.FrameRate(), 25);
    first.MainConnection->Config.SetFrameRate(10);
    EXPECT_EQ(slave.Config.FrameRate(), 10);

    engine::GameObject& second = h.createObject("Network 2");
    second.addComponent<OrvaneNetworkController>();
    h.step();
    EXPECT_EQ(h.find("Network 2"), nullptr);
    EXPECT_EQ(OrvaneNetworkController::Api.get(), &first);
    EXPECT_TRUE(first.MainConnection && first.SlaveConnections.size() == 1);
}

TEST_F(SceneBindingFixture, AnEntityWithoutControllerStaysAPlainObject) {
    engine::GameObject& door = h.createObject("Door");
    auto& entity = door.addComponent<SceneNetEntity>();
    h.step();
    EXPECT_EQ(entity.NetEntity, nullptr);
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "needs an OrvaneNetworkController"));
}

TEST_F(SceneBindingFixture, AnEntitySpawnedFromATemplateAppearsAndMovesOnTheOtherClient) {
    buildController();
    connectAndMakeRoom();
    auto other = joiningPlayer(2, "Other");
    std::vector<std::shared_ptr<ClientNetEntity>> offered;
    other->connection().Events.OnOrvaneNetEntityInstantiate.Subscribe(
        [&](const std::shared_ptr<ClientNetEntity>& entity) {
            offered.push_back(entity);
            return std::shared_ptr<ClientNetEntity>();
        });
    engine::GameObject* door =
        engine::resources::Templates::instantiate("Door", {1, 0, 2}, engine::Quaternion::identity());
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name(), "Door(Clone)");
    ASSERT_TRUE(stepUntil([&] { return !offered.empty(); }, {other.get()}));
    EXPECT_EQ(offered[0]->TemplateName, "Door");
    const std::int32_t netId = offered[0]->NetID;
    ASSERT_NE(netId, 0);

    // Frames travel unreliably and only with changes: the height wavers by a hair so that a lost frame is followed.
    int wave = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            door->transform().setPosition({3, 0.5f + 1e-4f * static_cast<float>(wave++ % 2), -1});
            auto seen = other->api().NetEntity.GetById(netId);
            return seen && seen->transform.Position.X == 3 && seen->transform.Position.Z == -1;
        },
        {other.get()}));

    // The object's destruction ends the entity on the server and so on the other client.
    h.runtime().destroy(door);
    EXPECT_TRUE(stepUntil([&] { return !other->api().NetEntity.GetById(netId); }, {other.get()}));
}

TEST_F(SceneBindingFixture, ARemoteEntityIsBuiltFromItsTemplateInterpolatedAtFourUnitsPlacedAtFive) {
    buildController();
    connectAndMakeRoom();
    auto other = joiningPlayer(2, "Other");
    auto entity = std::make_shared<ClientNetEntity>(other->connection());
    entity->TemplateName = "Door";
    entity->transform.Rotation = {0, 0, 0, 1};
    other->api().NetEntity.Instantiate(entity);
    SceneNetEntity* copy = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            engine::GameObject* found = h.find("Door(Clone)");
            copy = found ? found->getComponent<SceneNetEntity>() : nullptr;
            return copy && copy->NetEntity->NetID != 0;
        },
        {other.get()}));
    engine::Transform& shown = copy->transform();
    EXPECT_EQ(shown.position(), engine::Vector3::zero());

    // Frames travel unreliably and only with changes: the pose wavers by a hair so that a lost frame is followed.
    int wave = 0;
    const auto moveUntilSeen = [&](float x) {
        return stepUntil(
            [&] {
                entity->transform.Position = {x + 1e-4f * static_cast<float>(wave++ % 2), 0, 0};
                // Seen at the first arrival of either pose of the wave: waiting for the higher one let the
                // extrapolation of the lower one carry the object past it.
                return copy->NetEntity->transform.Position.X >= x - 1e-3f;
            },
            {other.get()});
    };
    const auto remoteX = [&] { return copy->NetEntity->transform.Position.X; };

    // 4 units away (a squared distance of 16, within 20): the object moves part of the way each frame.
    ASSERT_TRUE(moveUntilSeen(4));
    EXPECT_GT(shown.position().x, 0.0f);
    EXPECT_LT(shown.position().x, 3.9f);
    ASSERT_TRUE(stepUntil([&] { return std::fabs(shown.position().x - remoteX()) < 0.01f; }, {other.get()}));

    // 5 units away (25 > 20): the next engine frame places it there at once. Told as a received pose and one
    // engine frame, because a step of real time may hold several engine frames, and after the jump the shown pose
    // follows the interpolation of the received frames again.
    copy->NetEntity->transform.Position = {shown.position().x + 5, 0, 0};
    copy->gameObject().getComponent<netclient::NetEntityTransform>()->OnEngineUpdate(0);
    EXPECT_EQ(shown.position().x, remoteX());
}

TEST_F(SceneBindingFixture, ATemplateNameWithoutTemplateIsWarnedAndBuildsNothing) {
    buildController();
    auto& instantiator = *controller->gameObject().getComponent<netclient::OrvaneNetworkInstantiator>();
    EXPECT_EQ(instantiator.templates.size(), 1u);  // Lamp carries no SceneNetEntity
    auto entity = std::make_shared<ClientNetEntity>(*controller->MainConnection);
    EXPECT_EQ(instantiator.OnOrvaneNetEntityInstantiate(entity), nullptr);
    EXPECT_FALSE(h.logged(engine::LogKind::Warning, "no networked template"));
    entity->TemplateName = "Window";
    EXPECT_EQ(instantiator.OnOrvaneNetEntityInstantiate(entity), nullptr);
    EXPECT_TRUE(h.logged(engine::LogKind::Warning, "no networked template is named 'Window'"));
    EXPECT_EQ(h.find("Window(Clone)"), nullptr);
}

TEST_F(SceneBindingFixture, AnAnimatorsTriggerIsNeverRegistered) {
    buildController();
    auto controllerAsset = std::make_shared<engine::AnimatorController>();
    controllerAsset->addParameter({"Open", engine::AnimatorControllerParameterType::Trigger});
    controllerAsset->addParameter({"Speed", engine::AnimatorControllerParameterType::Float});
    engine::GameObject& door = h.createObject("Door");
    door.setActive(false);
    door.addComponent<SceneNetEntity>();
    door.addComponent<engine::Animator>().setController(controllerAsset);
    auto& sync = door.addComponent<netclient::OrvaneAnimSync>();
    door.setActive(true);
    h.step();
    ASSERT_EQ(sync.count, 2);
    EXPECT_EQ(sync.types[0], netclient::OrvaneAnimSync::ParameterKind::_none);
    EXPECT_EQ(sync.names[0], "");
    EXPECT_EQ(sync.types[1], netclient::OrvaneAnimSync::ParameterKind::_float);
    EXPECT_EQ(sync.names[1], "Speed");
    // A received float is a target only; the animator's value approaches it frame by frame from 0.
    sync.SetFloat(1, 1.0f);
    EXPECT_EQ(sync.floatsTarget[1], 1.0f);
    EXPECT_EQ(sync.floatsLearp[1], 0.0f);
}

TEST_F(SceneBindingFixture, TheSampleSpawnerStopsAtItsMaximum) {
    buildController();
    engine::GameObject& spawner = h.createObject("Spawner");
    engine::GameObject& ball = h.createObject("Ball");
    ball.setActive(false);
    auto& spawn = spawner.addComponent<netclient::VLM_Spawn>();
    spawn.test = &ball;
    h.step();
    netclient::InstanceInfo room;
    room.Name = "Lobby";
    controller->MainConnection->Events.OnOrvaneEnterInInstance.Raise(room);
    h.runFor(4.9f, 0.1f);
    EXPECT_EQ(spawn.count, 0);
    h.runFor(5010.0f, 5.0f);
    EXPECT_EQ(spawn.count, 1000);
    EXPECT_EQ(spawner.transform().childCount(), 1000u);
    const engine::Vector3 at = spawner.transform().children().front()->position();
    EXPECT_LE(std::fabs(at.x), 2.0f);
    EXPECT_EQ(at.y, 0.0f);
}

TEST_F(SceneBindingFixture, TestVariablesRegisterEveryCarriedKind) {
    netclient::TestOrvaneVars vars;
    netclient::NetVarsComponent::Fields fields;
    testing::internal::CaptureStdout();
    vars.netVarFields(fields);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Vector3 not support\n");
    ASSERT_EQ(fields.list().size(), 11u);
    EXPECT_EQ(fields.list().front().mark.Id, 1);
    EXPECT_EQ(fields.list().back().mark.Id, 11);
    EXPECT_TRUE(fields.list().back().mark.SendChanges && fields.list().back().mark.AcceptChanges);
}

}  // namespace
}  // namespace scenetest
