#pragma once
// The link panel of a signal source or logic gate: lists its links (jump to a target, delete a link), sets a
// source's time-out, and routes a new link: the wire runs over the sector faces along the candidate paths of the
// wire path generator, the player confirms waypoints by aiming, and a confirm on a target commits the link with
// every value of its links record.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/links/PunctirGeneration.h"
#include "editor/links/RoutePoint.h"
#include "editor/links/slot.h"
#include "editor/placement/MaterialRecord.h"
#include "editor/placement/SettingsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCodecs.h"
#include "level/mechanisms/ObjDataSave.h"

namespace editor {

class ButtonSettings : public SettingsPanel {
public:
    using materials = MaterialRecord;
    using _allPointsDatas = RoutePoint;
    using _allSavePointsDatas = RoutePoint;
    using _allPoints = RouteSegment;
    using _allSavePoints = RouteSegment;

    // Layers the camera stops and starts drawing while routing.
    static constexpr int kMechanismSettingLayer = 9;
    static constexpr int kLogicOutputLayer = 11;

    engine::Ref<engine::Text> TimerViev;
    engine::Ref<engine::GameObject> UIOptionByttons;
    engine::Ref<engine::GameObject> UIAddMexanizm;
    engine::Ref<engine::GameObject> UIRemovePoint;
    engine::Ref<engine::GameObject> ButtonBeskoneshnost;
    engine::Ref<engine::GameObject> ButtonsTimer;
    engine::Ref<slot> ButtonViev;
    engine::Ref<engine::Transform> ButtonContener;
    engine::Ref<editor::PunctirGeneration> PunctirGeneration;
    std::string SelectionSheider = "Custom/Selection";
    engine::Ref<level::ObjDataSave> TargetButton;
    engine::Vector3 point;
    engine::Vector3 normal{0, 0, 1};
    engine::Ref<engine::GameObject> Selection_obj;
    std::vector<materials> SaveALLMaterials;
    std::uint32_t layerMask = 0;
    engine::Ref<engine::Camera> CameraMain;
    bool GenerationLRActiv = false;
    std::vector<engine::Ref<slot>> ButtonPreviev;
    std::vector<_allSavePoints> allSavePoints;
    std::int32_t IDTarget = 0;
    std::vector<_allPoints> allPoints;
    engine::Ref<engine::ParticleSystem> TargetLogicOutput;
    // Moved by a jump to a target when the scene has no free-fly body.
    engine::Ref<engine::Transform> EditorBody;

    ENGINE_REFLECT(ButtonSettings, TimerViev, UIOptionByttons, UIAddMexanizm, UIRemovePoint, ButtonBeskoneshnost,
                   ButtonsTimer, ButtonViev, ButtonContener, PunctirGeneration, SelectionSheider, layerMask, EditorBody)

    bool opensHandle(std::string_view handleName) const override;
    void openFor(level::ObjDataSave& target) override;

    // Takes the main camera.
    void start() override;
    // The aim update while routing.
    void update() override;
    // Target picking while routing.
    void fixedUpdate() override;

    void ButtonEdit();
    void Button_generation_slot();
    void _AddTimerTime(const std::string& step);
    void _ButtonTPObj(const slot& row);
    void _MexClose();
    void _ButtonClear(const slot& row);
    void _ADDMechanism();
    void _ADDMex();
    void _RemovePoint();
    void _ADDMexCancel();
    void Selection();
    void Selection_remove();
    void PointPreRender();
    void lrCompilation(const std::vector<RoutePoint>& route);
    void PointGenerator();

    // The operations the panel's buttons name: the methods above that take no argument, "_AddTimerTime" with the
    // step text, and "_ButtonTPObj" and "_ButtonClear" with their row (nothing without one).
    static bool hasOperation(std::string_view operation);
    void runOperation(std::string_view operation, const std::string& text, const slot* row);

    // Every point of every segment of allPoints, in order.
    std::vector<RoutePoint> shownRoute() const;

private:
    // The free-fly body that started last, else EditorBody.
    engine::Transform* movedBody() const;
    bool aimRay(engine::RaycastHit& hit) const;
    bool surfaceNear(engine::Vector3 at, engine::Collider** first = nullptr) const;
    bool linksTo(std::int32_t mechanismId) const;
    void takeGate(engine::GameObject& gate, const engine::Collider& socket);
    void takeMechanism(engine::GameObject& mechanism);
    void commitLink(engine::RaycastHit& hit);
    void endRouting();
    void setRoutingLayers(bool routing);
    static void show(const engine::Ref<engine::GameObject>& object, bool shown);

    // The vertices last given to the shared builder, as a committed link stores them.
    std::vector<level::WireVertex> builtWire_;
};

}  // namespace editor
