// The link panel in an editor scene built from the content templates: routing a wire over a room's floor with a
// waypoint and committing it on a door, the rows of the links, the refusals, and the jump to a target.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/links/ButtonSettings.h"
#include "editor/links/PunctirGeneration.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/text/NumberText.h"
#include "level/wires/CurveLineRenderer.h"
#include "tests/editor/placement/PlacementScene.h"

namespace {

using engine::Vector3;

constexpr std::uint32_t kFaces = 1u << 8;

level::SaveDataLayer linkTo(std::int32_t id) {
    level::SaveDataLayer link;
    link.ID = id;
    return link;
}

class ButtonSettingsTest : public ::testing::Test {
protected:
    placementtest::PlacementScene scene;
    editor::ButtonSettings* panel = nullptr;
    editor::PunctirGeneration* generator = nullptr;
    level::ObjDataSave* source = nullptr;
    engine::GameObject* body = nullptr;

    void SetUp() override {
        scene.room();
        auto& builderObject = scene.harness.createObject("CurveLineRenderer");
        builderObject.addComponent<level::CurveLineRenderer>();

        // The generator, as unturned as the button, walks the floor along x and z and turns up the walls. Variant
        // 0 (along x) takes an exactly representable turn, so its points are exact.
        auto& generatorObject = scene.harness.createObject("PunctirGeneration");
        generator = &generatorObject.addComponent<editor::PunctirGeneration>();
        generator->count_shet = 6;
        generator->layerMask = kFaces;
        const engine::Quaternion frames[] = {
            {-0.5f, -0.5f, -0.5f, 0.5f},
            engine::Quaternion::lookRotation(Vector3::up(), Vector3::forward()),
            engine::Quaternion::lookRotation(Vector3::up(), Vector3::left()),
            engine::Quaternion::lookRotation(Vector3::up(), Vector3::back()),
        };
        for (std::size_t v = 0; v < 4; ++v) {
            auto& frame = scene.harness.createObject("Variant", &generatorObject.transform());
            frame.transform().setLocalRotation(frames[v]);
            generator->variant_vektor[v]._Transform = &frame.transform();
        }

        // A button on the floor (y -2) with wire, end marker and line parts.
        engine::GameObject* button = engine::resources::Templates::instantiate(
            "Buildresources/Button1", {-1.5f, -1.984375f, -1.53125f}, engine::Quaternion::identity());
        ASSERT_NE(button, nullptr);
        button->setName("Button1");
        source = button->getComponent<level::ObjDataSave>();
        auto& wirePart = scene.harness.createObject("Punctir", &button->transform());
        wirePart.transform().setLocalPosition({0, 0, 0.03125f});
        source->spawnObjPunctir = &wirePart.addComponent<engine::MeshRenderer>();
        auto& marker = scene.harness.createObject("EndPoint", &button->transform());
        source->spawnObjEndPoint = &marker.addComponent<engine::MeshRenderer>();
        marker.setActive(false);
        auto& line = scene.harness.createObject("Line", &button->transform());
        source->spawnObjLineRenderer = &line.addComponent<engine::LineRenderer>();
        line.setActive(false);

        body = &scene.harness.createObject("FirstPersonControllerBuild");
        panel = &scene.tool->gameObject().addComponent<editor::ButtonSettings>();
        panel->CameraMain = scene.camera;
        panel->layerMask = kFaces;
        panel->PunctirGeneration = generator;
        panel->EditorBody = &body->transform();
        auto& rowTemplate = scene.harness.createObject("Row");
        auto& label = scene.harness.createObject("Text2", &rowTemplate.transform());
        auto& row = rowTemplate.addComponent<editor::slot>();
        row.text2 = &label.addComponent<engine::Text>();
        rowTemplate.setActive(false);
        panel->ButtonViev = &row;
        panel->ButtonContener = &scene.harness.createObject("Rows").transform();
        scene.physicsStep();
    }

    // A door at the position, facing along z, registered under the mechanism id.
    level::ObjDataSave& door(Vector3 at, std::int32_t id) {
        engine::GameObject* made =
            engine::resources::Templates::instantiate("Buildresources/Door", at, engine::Quaternion::identity());
        EXPECT_NE(made, nullptr);
        made->setName("Door");
        auto* data = made->getComponent<level::ObjDataSave>();
        data->ID_Mexanizm = id;
        scene.saver->MehAktiv.store(id, *data);
        return *data;
    }

    std::vector<std::pair<std::string, std::string>> rows() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& row : panel->ButtonPreviev)
            if (row) shown.emplace_back(row->gameObject().name(), row->text2 ? row->text2->text : "");
        return shown;
    }

    void aimAtFloor() { scene.aim({1.3f, 0, -1.2f}, {90, 0, 0}); }
    void aimAtDoor() { scene.aim({0, 0, 0}); }
};

TEST_F(ButtonSettingsTest, ARouteWithAWaypointCommitsTheLinksRecordOfItsWire) {
    door({0, 0, 1.5f}, 7);
    panel->openFor(*source);
    panel->_ADDMechanism();
    EXPECT_TRUE(panel->GenerationLRActiv);
    EXPECT_TRUE(source->spawnObjEndPoint->gameObject().activeSelf());
    aimAtFloor();
    EXPECT_EQ(panel->point, Vector3(1.5f, -2.0f, -1.5f));
    // The working stretch runs from the start to the nearest candidate point, no corner between.
    const Vector3 waypoint{1.5f, -1.984375f, -1.5f};
    ASSERT_EQ(panel->shownRoute().size(), 2u);
    EXPECT_EQ(panel->shownRoute()[1].point, waypoint);

    panel->_ADDMex();
    EXPECT_EQ(panel->IDTarget, 1);
    ASSERT_EQ(panel->allSavePoints.size(), 1u);
    ASSERT_EQ(panel->allSavePoints[0].allPointsDatas.size(), 3u);
    EXPECT_EQ(panel->allSavePoints[0].allPointsDatas[2].point, waypoint);
    EXPECT_TRUE(source->A.B.empty());

    aimAtDoor();
    EXPECT_NE(panel->Selection_obj.get(), nullptr);
    panel->_ADDMex();
    ASSERT_EQ(source->A.B.size(), 1u);
    const level::SaveDataLayer& link = source->A.B[0];
    EXPECT_EQ(link.ID, 7);
    EXPECT_EQ(link.Outp, 0);
    // The wire frame sits 0.02 in front of the button; the doubled waypoint probes 0.125 on, the last vertex
    // stays on the waypoint since the two last points coincide.
    EXPECT_EQ(link.X, (std::vector<std::string>{"0", "3.125", "3"}));
    EXPECT_EQ(link.Y, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(link.Z, (std::vector<std::string>{"0.011", "0.011", "0.011"}));
    // The waypoint's second copy takes the normal of the floor's pose (90, 0, 0) under an unturned wire part.
    EXPECT_EQ(link.L_R, (std::vector<Vector3>{{0, 0, 1}, {0, -1, 0}}));
    EXPECT_EQ(link.L_R_C, (std::vector<std::int32_t>{2, 1}));
    // The end marker stood on the waypoint, 0.005 off the floor, turned like the floor.
    ASSERT_EQ(link.F_P.size(), 3u);
    EXPECT_EQ(link.F_P[0], "3");
    EXPECT_NEAR(engine::text::parseFloat(link.F_P[1]).value_or(9), 0.005f, 0.0011f);
    EXPECT_EQ(link.F_P[2], "0.031");
    EXPECT_TRUE(placementtest::near({90, 0, 0}, link.F_N));
    EXPECT_EQ(source->spawnObjEndPoint->transform().localPosition(), Vector3::zero());
    EXPECT_FALSE(panel->GenerationLRActiv);
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{{"0", "ID - 7"}}));
    ASSERT_EQ(source->spawnObj.size(), 1u);
    EXPECT_NE(source->spawnObj[0].spawnObjPunctir.get(), nullptr);
}

TEST_F(ButtonSettingsTest, ACommitWithoutWaypointStoresOnlyTheEndMarker) {
    door({0, 0, 1.5f}, 7);
    panel->openFor(*source);
    panel->_ADDMechanism();
    aimAtDoor();
    panel->_ADDMex();
    ASSERT_EQ(source->A.B.size(), 1u);
    EXPECT_EQ(source->A.B[0].F_P, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_TRUE(source->A.B[0].X.empty());
    EXPECT_TRUE(source->A.B[0].L_R_C.empty());
}

TEST_F(ButtonSettingsTest, AnAlreadyLinkedTargetIsNeitherHighlightedNorLinkedAgain) {
    door({0, 0, 1.5f}, 7);
    source->A.B.push_back(linkTo(7));
    panel->openFor(*source);
    panel->_ADDMechanism();
    aimAtDoor();
    EXPECT_EQ(panel->Selection_obj.get(), nullptr);
    EXPECT_TRUE(panel->SaveALLMaterials.empty());
    panel->_ADDMex();
    EXPECT_EQ(source->A.B.size(), 1u);
}

TEST_F(ButtonSettingsTest, ASteadyAimKeepsTheHighlightWithoutNewMaterials) {
    level::ObjDataSave& target = door({0, 0, 1.5f}, 7);
    panel->openFor(*source);
    panel->_ADDMechanism();
    aimAtDoor();
    auto* surface = target.gameObject().getComponentsInChildren<engine::MeshRenderer>().front();
    const auto highlight = surface->sharedMaterial();
    scene.physicsStep(3);
    EXPECT_EQ(surface->sharedMaterial(), highlight);
    EXPECT_EQ(panel->SaveALLMaterials.size(), 1u);
    panel->_MexClose();
    EXPECT_NE(surface->sharedMaterial(), highlight);
    EXPECT_EQ(panel->TargetButton.get(), nullptr);
}

TEST_F(ButtonSettingsTest, RowsKeepTheirLinkIndexesAfterADelete) {
    door({0, 0, 1.5f}, 7);
    door({0, 0, 1.0f}, 8);
    door({0, 0, 0.5f}, 9);
    // Link 1 names a target that is gone: it gets no row, and the rows after it keep their own index.
    source->A.B = {linkTo(7), linkTo(42), linkTo(8), linkTo(9)};
    panel->openFor(*source);
    EXPECT_EQ(rows(),
              (std::vector<std::pair<std::string, std::string>>{{"0", "ID - 7"}, {"2", "ID - 8"}, {"3", "ID - 9"}}));
    panel->_ButtonClear(*panel->ButtonPreviev[1]);
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, std::string>>{{"0", "ID - 7"}, {"2", "ID - 9"}}));
    ASSERT_EQ(source->A.B.size(), 3u);
    EXPECT_EQ(source->A.B[2].ID, 9);
}

TEST_F(ButtonSettingsTest, TheJumpMovesTheBodyToALiveTargetOnly) {
    level::ObjDataSave& target = door({1, 0, 1.5f}, 7);
    source->A.B = {linkTo(7)};
    panel->openFor(*source);
    ASSERT_EQ(panel->ButtonPreviev.size(), 1u);
    const editor::slot& row = *panel->ButtonPreviev[0];
    // The target goes while its row is shown: the jump moves nothing and the panel stays open.
    engine::destroy(&target.gameObject());
    scene.physicsStep();
    panel->_ButtonTPObj(row);
    EXPECT_EQ(body->transform().position(), Vector3::zero());
    EXPECT_EQ(panel->TargetButton.get(), source);
    level::ObjDataSave& replaced = door({1, 0, 1.0f}, 7);
    panel->_ButtonTPObj(row);
    EXPECT_EQ(body->transform().position(), replaced.transform().position());
    EXPECT_EQ(panel->TargetButton.get(), nullptr);
}

TEST_F(ButtonSettingsTest, AFullSocketIsNotMarkedYetAConfirmOnItStillLinksAndCountsIt) {
    engine::GameObject* made =
        engine::resources::Templates::instantiate("Buildresources/AND", {0, 0, 1.0f}, engine::Quaternion::identity());
    ASSERT_NE(made, nullptr);
    made->setName("AND");
    auto* gate = made->getComponent<level::ObjDataSave>();
    gate->ID_Mexanizm = 12;
    scene.saver->MehAktiv.store(12, *gate);
    ASSERT_EQ(gate->MaxConnect, 2);
    gate->_OutputInfo[0].OutputBusy = 2;
    panel->layerMask = kFaces | (1u << editor::ButtonSettings::kLogicOutputLayer);
    panel->openFor(*source);
    panel->_ADDMechanism();
    // The sockets sit at (-0.15, 0, 0.7) and (0.15, 0, 0.7). A free one is marked while aimed at.
    scene.aim({0.15f, 0, 0});
    EXPECT_EQ(panel->TargetLogicOutput.get(), gate->_OutputInfo[1].particleSystem.get());
    EXPECT_EQ(gate->_OutputInfo[1].particleSystem->startColor(), level::ObjDataSave::kSocketAimedColour);
    scene.aim({-0.15f, 0, 0});
    EXPECT_EQ(panel->Selection_obj.get(), made);
    EXPECT_EQ(panel->TargetLogicOutput.get(), nullptr);
    EXPECT_EQ(gate->_OutputInfo[1].particleSystem->startColor(), level::ObjDataSave::kSocketFreeColour);
    panel->_ADDMex();
    ASSERT_EQ(source->A.B.size(), 1u);
    EXPECT_EQ(source->A.B[0].ID, 12);
    EXPECT_EQ(source->A.B[0].Outp, 0);
    EXPECT_EQ(gate->_OutputInfo[0].OutputBusy, 3);
    EXPECT_EQ(gate->_OutputInfo[0].particleSystem->startColor(), level::ObjDataSave::kSocketFullColour);

    // The source links to the gate now: its other socket is neither marked nor linked.
    panel->_ADDMechanism();
    scene.aim({0.15f, 0, 0});
    EXPECT_EQ(panel->TargetLogicOutput.get(), nullptr);
    panel->_ADDMex();
    EXPECT_EQ(source->A.B.size(), 1u);
    EXPECT_EQ(gate->_OutputInfo[1].OutputBusy, 0);
}

TEST_F(ButtonSettingsTest, CancelDropsThePreviewAndHidesTheParts) {
    panel->openFor(*source);
    panel->_ADDMechanism();
    aimAtFloor();
    EXPECT_FALSE(level::WireBuilder::curveLineRenderer->builtMesh()->vertices().empty());
    panel->_ADDMexCancel();
    EXPECT_TRUE(level::WireBuilder::curveLineRenderer->builtMesh()->vertices().empty());
    EXPECT_FALSE(source->spawnObjEndPoint->gameObject().activeSelf());
    EXPECT_FALSE(panel->GenerationLRActiv);
    EXPECT_TRUE(source->A.B.empty());
}

}  // namespace
