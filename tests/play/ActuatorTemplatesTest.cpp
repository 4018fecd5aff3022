// The mechanisms' "Finishrecources/" templates: each is drawn, solid, carries its behaviour with every part it
// moves bound, and marks its input socket where the links end.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/carrying/CubeTransperent.h"
#include "play/lifts/LiftController.h"
#include "play/mechanisms/DoorController.h"
#include "play/mechanisms/DropperController.h"
#include "play/mechanisms/GravityRampControler.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/mechanisms/LestnisaControl.h"
#include "play/mechanisms/LighetControl.h"
#include "play/mechanisms/PoleController.h"
#include "play/mechanisms/PortalFramesController.h"
#include "play/mechanisms/SecretPanel.h"

namespace playtest {
namespace {

// Every part the behaviour on the object moves is bound.
template <class T>
std::function<bool(engine::GameObject&)> bound(std::function<bool(const T&)> parts) {
    // T has to be named by the caller, because a lambda gives the compiler nothing to deduce it
    // from. The check is captured by value, so the returned function stays valid after this call
    // ends. An object without the behaviour yields false before the check can dereference
    // anything.
    return [parts](engine::GameObject& object) {
        const T* behaviour = object.getComponent<T>();
        return behaviour && parts(*behaviour);
    };
}

TEST(ActuatorTemplates, EachIsDrawnSolidAndBoundWithItsSocketMarked) {
    // The source tree's content is only the fallback; a content root given through the environment
    // is left alone.
    if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
    engine::testing::Harness h;
    registerContentTypes();
    struct Case {
        std::string prop;
        std::function<bool(engine::GameObject&)> parts;
    };
    // Instances made for earlier rows are not destroyed between rows, so the scene fills up as the
    // loop runs. Door has to stay first: its check casts rays through the scene, and a mechanism
    // made before it could be hit instead of a leaf.
    const std::vector<Case> cases = {
        {"Door", bound<play::DoorController>([](const auto& d) {
             // Shut, the leaves' colliders close the doorway at walking height on both sides.
             engine::RaycastHit hit;
             // The first ray runs at x = -1 from z = -1 to z = 1, the second at x = 1 the opposite
             // way, so each crosses the doorway plane at z = 0 from a different side and has to
             // meet a different leaf.
             const bool blocks = engine::Physics::raycast({-1, -1, -1}, {0, 0, 1}, hit, 2.0f) &&
                                 hit.collider == d.door1 &&
                                 engine::Physics::raycast({1, 1, 1}, {0, 0, -1}, hit, 2.0f) && hit.collider == d.door2;
             // An end position equal to the start would leave the first leaf with nowhere to go,
             // though every part was bound.
             return blocks && d.Boon1 && d.Boon2 && d.audioSource && d.EndPosBoon1 != d.StartPosBoon1;
         })},
        {"Dropper", bound<play::DropperController>([](const auto& d) {
             // The order of the conditions matters: each pointer is tested before it is followed,
             // and the size before the two bones are indexed. The cube has to start kinematic, so
             // that physics does not move it while the dropper holds it.
             return d.cubeTransparency && d.cubeTransparency->rigidbody &&
                    d.cubeTransparency->rigidbody->isKinematic() && d.cubeTransparency->gameObject().name() == "Cube" &&
                    d.boxCollider && d.animatedBones.size() == 2u && d.animatedBones[0] && d.animatedBones[1] &&
                    d.meshRendererLighet;
         })},
        {"GravityRamp", bound<play::GravityRampControler>([](const auto& r) {
             return r.Ramp && r.Ramp->compareTag("GravityRamp") && r.lighet && r.MaterialAktiv && r.MaterialDeAktiv;
         })},
        {"Lamp", bound<play::LighetControl>([](const auto& l) {
             return l.lightObject && l.meshRenderer && l.offMaterial && l.onMaterial && l.audioSource;
         })},
        {"LaserEmitter",
         bound<play::LaserTransmitterController>([](const auto& l) { return l.Laser && l.particle && l.ObjDataSave; })},
        {"BarrierField", bound<play::PoleController>([](const auto& p) {
             return p.LR && p.Collider && p.ColliderPortalNormalize && p.EndBorder && p.DoorBound1 && p.DoorBound2 &&
                    p.DoorBoundEnd1 && p.DoorBoundEnd2 && p.ObjDataSave &&
                    p.ColliderPortalNormalize->gameObject().compareTag("Expropriation");
         })},
        {"PortalFrame", bound<play::PortalFramesController>([](const auto& f) {
             return f.SpawnPos && f.ObjDataSave && f.audioSource && (f.ID == 0 || f.ID == 1);
         })},
        {"SecretPanel", bound<play::SecretPanel>([](const auto& s) {
             // An empty layer mask selects no layer at all, so it counts as unbound here, just
             // like a missing part.
             if (s.SecretSigments.size() != 16u || !s.audioSource || s.layerMask == 0) return false;
             for (const auto& segment : s.SecretSigments)
                 if (!segment.Transform || !segment.Collider) return false;
             return true;
         })},
        {"Stairs", bound<play::LestnisaControl>([](const auto& s) {
             // The count is tested first because back() below needs a stair to exist. The last
             // stair has to reach exactly kReach, with no tolerance.
             if (s.stairs.size() != 3u || !s.audioSource) return false;
             for (const auto& stair : s.stairs)
                 if (!stair.position) return false;
             return s.stairs.back().max_pos == play::LestnisaControl::kReach;
         })},
        {"Lift", bound<play::LiftController>([](const auto& l) {
             // The lift's own collider must be a trigger, so the solid collider demanded in the
             // loop below has to come from one of its parts. The word template is needed since l
             // has a deduced type here.
             return l.LiftPlatform && l.LiftDoor1 && l.LiftDoor2 && l.LiftMoweAudio && l.audioSource &&
                    l.gameObject().template getComponent<engine::Collider>()->isTrigger();
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        engine::GameObject* made = engine::resources::Templates::instantiate("Finishrecources/" + c.prop);
        // A missing template ends the whole test at this row, as the checks below dereference the
        // object; a failed EXPECT lets the remaining rows run.
        ASSERT_TRUE(made);
        EXPECT_TRUE(c.parts(*made));
        EXPECT_FALSE(made->getComponentsInChildren<engine::MeshRenderer>().empty()) << "drawn";
        // One collider that is not a trigger is enough, wherever it sits on the object or below
        // it; triggers alone leave this false.
        bool solid = false;
        for (const engine::Collider* collider : made->getComponentsInChildren<engine::Collider>(true))
            solid = solid || !collider->isTrigger();
        EXPECT_TRUE(solid);
        const auto* data = made->getComponent<level::ObjDataSave>();
        ASSERT_TRUE(data && data->transformOutput1);
        // The marker's mesh may sit on the socket's own object or on a child of it.
        EXPECT_TRUE(data->transformOutput1->gameObject().getComponentInChildren<engine::MeshRenderer>())
            << "socket marker";
    }
}

}  // namespace
}  // namespace playtest
