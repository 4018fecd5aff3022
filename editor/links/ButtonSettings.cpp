#include "editor/links/ButtonSettings.h"

#include <cmath>
#include <map>
#include <string_view>

#include "editor/body/FirstPersonControllerBuild.h"
#include "editor/links/RoutePreview.h"
#include "editor/links/TimeOutStep.h"
#include "editor/links/WaypointNormal.h"
#include "editor/placement/Building.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/text/NumberText.h"
#include "level/map/MapBuildSave.h"
#include "level/props/PropsID.h"
#include "level/wires/WireBuilder.h"

namespace editor {

namespace {

using Option = level::PropsID::OPTIONS;

constexpr float kAimReach = 500.0f;
constexpr float kSurfaceReach = 0.1f;
constexpr float kWireLift = 0.02f;
constexpr float kMarkerBack = 0.005f;
constexpr float kSamePoint = 1e-10f;
constexpr const char* kSocketTag = "LogicOutput";

level::WireBuilder* sharedBuilder() {
    if (level::MapBuildSave* saver = level::MapBuildSave::mapBuildSave.get())
        if (level::WireBuilder* builder = saver->CurveLineRenderer.get()) return builder;
    return level::WireBuilder::curveLineRenderer.get();
}

const level::PropsTable* props() {
    level::MapBuildSave* saver = level::MapBuildSave::mapBuildSave.get();
    return saver ? &saver->Props : nullptr;
}

void paint(engine::ParticleSystem* marker, engine::Color colour, float size) {
    if (!marker) return;
    marker->setStartColor(colour);
    marker->setStartSize(size);
}

// The end marker part back at its source: local position and rotation zero.
void resetMarker(engine::MeshRenderer& marker) {
    marker.transform().setLocalPosition(engine::Vector3::zero());
    marker.transform().setLocalRotation(engine::Quaternion::identity());
}

float thousandths(float value) { return std::trunc(value * 1000.0f) / 1000.0f; }

std::optional<std::size_t> rowIndex(const slot& row, std::size_t count) {
    const auto index = engine::text::parseInt(row.gameObject().name());
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= count) return std::nullopt;
    return static_cast<std::size_t>(*index);
}

// The socket's gate and the socket number, when the collider is an input socket of a gate.
level::ObjDataSave::OutputInfo* socketOf(level::ObjDataSave& gate, const engine::Collider& socket) {
    const auto index = engine::text::parseInt(socket.gameObject().name());
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= gate._OutputInfo.size()) return nullptr;
    return &gate._OutputInfo[static_cast<std::size_t>(*index)];
}

}  // namespace

namespace {

using PanelOperation = void (ButtonSettings::*)();

const std::map<std::string_view, PanelOperation>& panelOperations() {
    static const std::map<std::string_view, PanelOperation> table{
        {"_ADDMechanism", &ButtonSettings::_ADDMechanism}, {"_ADDMex", &ButtonSettings::_ADDMex},
        {"_RemovePoint", &ButtonSettings::_RemovePoint},   {"_ADDMexCancel", &ButtonSettings::_ADDMexCancel},
        {"_MexClose", &ButtonSettings::_MexClose},         {"ButtonEdit", &ButtonSettings::ButtonEdit},
    };
    return table;
}

constexpr std::string_view kTimeStep = "_AddTimerTime";
constexpr std::string_view kJump = "_ButtonTPObj";
constexpr std::string_view kDelete = "_ButtonClear";

}  // namespace

bool ButtonSettings::hasOperation(std::string_view operation) {
    return panelOperations().contains(operation) || operation == kTimeStep || operation == kJump ||
           operation == kDelete;
}

void ButtonSettings::runOperation(std::string_view operation, const std::string& text, const slot* row) {
    if (auto found = panelOperations().find(operation); found != panelOperations().end()) {
        (this->*found->second)();
    } else if (operation == kTimeStep) {
        _AddTimerTime(text);
    } else if (operation == kJump && row) {
        _ButtonTPObj(*row);
    } else if (operation == kDelete && row) {
        _ButtonClear(*row);
    }
}

bool ButtonSettings::opensHandle(std::string_view handleName) const {
    return handleName == "Button" || handleName == "Logic" || handleName == "Timer";
}

void ButtonSettings::openFor(level::ObjDataSave& target) {
    TargetButton = &target;
    ButtonEdit();
}

void ButtonSettings::start() {
    if (!CameraMain) CameraMain = engine::Camera::main();
}

void ButtonSettings::show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* shownObject = object.get()) shownObject->setActive(shown);
}

// ---- the panel ----

void ButtonSettings::ButtonEdit() {
    show(ButtonsTimer, true);
    show(ButtonBeskoneshnost, true);
    show(UIOptionByttons, true);
    if (ButtonContener) ButtonContener->gameObject().setActive(true);
    if (TimerViev && TargetButton) TimerViev->text = TargetButton->TimeDeaktiv;
    Button_generation_slot();
}

void ButtonSettings::Button_generation_slot() {
    for (const engine::Ref<slot>& row : ButtonPreviev)
        if (slot* live = row.get()) engine::destroy(&live->gameObject());
    ButtonPreviev.clear();
    level::ObjDataSave* source = TargetButton.get();
    slot* templateRow = ButtonViev.get();
    if (!source || !templateRow) return;
    for (std::size_t i = 0; i < source->A.B.size(); ++i) {
        const std::int32_t id = source->A.B[i].ID;
        if (!level::editorLinkTarget(id)) continue;
        engine::GameObject* made =
            engine::resources::ObjectCloner::clone(templateRow->gameObject(), ButtonContener.get());
        if (!made) continue;
        made->setActive(true);
        made->setName(engine::text::intText(static_cast<std::int32_t>(i)));
        slot* row = made->getComponent<slot>();
        if (!row) continue;
        if (row->text2) row->text2->text = "ID - " + engine::text::intText(id);
        ButtonPreviev.push_back(row);
    }
}

void ButtonSettings::_AddTimerTime(const std::string& step) {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    source->TimeDeaktiv = stepTimeOut(source->TimeDeaktiv, step);
    if (TimerViev) TimerViev->text = source->TimeDeaktiv;
}

void ButtonSettings::_ButtonTPObj(const slot& row) {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    const auto k = rowIndex(row, source->A.B.size());
    level::ObjDataSave* target = k ? level::editorLinkTarget(source->A.B[*k].ID) : nullptr;
    // A target deleted since the rows were built cannot be jumped to.
    if (!target) return;
    if (engine::Transform* body = movedBody()) body->setPosition(target->transform().position());
    _MexClose();
}

engine::Transform* ButtonSettings::movedBody() const {
    if (FirstPersonControllerBuild* flying = FirstPersonControllerBuild::_this.get()) return &flying->transform();
    return EditorBody.get();
}

void ButtonSettings::_MexClose() {
    if (GenerationLRActiv) endRouting();
    if (level::WireBuilder* builder = sharedBuilder()) builder->ClearVertices();
    TargetButton.reset();
    Selection_remove();
    show(UIOptionByttons, false);
    show(UIAddMexanizm, false);
    show(ButtonsTimer, false);
    show(ButtonBeskoneshnost, false);
    if (ButtonContener) ButtonContener->gameObject().setActive(false);
}

void ButtonSettings::_ButtonClear(const slot& row) {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    if (const auto k = rowIndex(row, source->A.B.size())) source->dropLink(*k);
    Button_generation_slot();
}

// ---- routing ----

void ButtonSettings::_ADDMechanism() {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    Selection_remove();
    allPoints.clear();
    allSavePoints.clear();
    IDTarget = 0;
    if (engine::MeshRenderer* marker = source->spawnObjEndPoint.get()) marker->gameObject().setActive(true);
    if (engine::LineRenderer* line = source->spawnObjLineRenderer.get()) line->gameObject().setActive(true);
    normal = {0, 0, 1};
    point = engine::Vector3::zero();
    if (engine::MeshRenderer* wirePart = source->spawnObjPunctir.get()) {
        if (editor::PunctirGeneration* generator = PunctirGeneration.get()) {
            generator->transform().setPositionAndRotation(wirePart->transform().position(),
                                                          wirePart->transform().rotation());
            generator->start();
        }
    }
    GenerationLRActiv = true;
    show(UIOptionByttons, false);
    show(UIAddMexanizm, true);
    setRoutingLayers(true);
}

void ButtonSettings::_ADDMexCancel() {
    if (level::WireBuilder* builder = sharedBuilder()) builder->ClearVertices();
    if (level::ObjDataSave* source = TargetButton.get()) {
        if (engine::MeshRenderer* marker = source->spawnObjEndPoint.get()) marker->gameObject().setActive(false);
        if (engine::LineRenderer* line = source->spawnObjLineRenderer.get()) line->gameObject().setActive(false);
    }
    endRouting();
}

void ButtonSettings::endRouting() {
    GenerationLRActiv = false;
    show(UIOptionByttons, true);
    show(UIAddMexanizm, false);
    show(UIRemovePoint, false);
    Button_generation_slot();
    setRoutingLayers(false);
}

void ButtonSettings::setRoutingLayers(bool routing) {
    engine::Camera* camera = CameraMain.get();
    if (!camera) return;
    const int handles = 1 << kMechanismSettingLayer;
    const int sockets = 1 << kLogicOutputLayer;
    int mask = camera->cullingMask();
    mask = routing ? (mask & ~handles) | sockets : (mask | handles) & ~sockets;
    camera->setCullingMask(mask);
}

void ButtonSettings::_RemovePoint() {
    if (allSavePoints.empty()) return;
    allSavePoints.pop_back();
    PointGenerator();
    IDTarget = static_cast<std::int32_t>(allSavePoints.size());
    PointPreRender();
}

void ButtonSettings::_ADDMex() {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    if (!Selection_obj && source->spawnObjPunctir) {
        allSavePoints = allPoints;
        allPoints.push_back({});
        PointGenerator();
        ++IDTarget;
        PointPreRender();
    }
    if (TargetLogicOutput) {
        paint(TargetLogicOutput.get(), level::ObjDataSave::kSocketFreeColour, level::ObjDataSave::kSocketSize);
        TargetLogicOutput.reset();
    }
    engine::RaycastHit hit;
    if (!aimRay(hit)) return;
    commitLink(hit);
}

void ButtonSettings::commitLink(engine::RaycastHit& hit) {
    level::ObjDataSave* source = TargetButton.get();
    engine::Collider* collider = hit.collider.get();
    const level::PropsTable* table = props();
    if (!source || !collider || !table) return;
    engine::GameObject& object = collider->gameObject();
    const bool socket = object.compareTag(kSocketTag);
    engine::Transform* parent = object.transform().parent();
    bool matched = false;
    for (const level::PropsID& prop : table->entries()) {
        if (socket && parent && parent->gameObject().name() == prop.Name && prop.opt == Option::Logic &&
            &parent->gameObject() != &source->gameObject()) {
            matched = true;
        } else if (object.name() == prop.Name && (prop.opt == Option::MehAktiv || prop.opt == Option::WallAktiv)) {
            matched = true;
        }
        if (matched) break;
    }
    if (!matched) return;
    level::ObjDataSave* target = object.getComponentInParent<level::ObjDataSave>();
    if (!target || linksTo(target->ID_Mexanizm)) return;
    level::SaveDataLayer link;
    link.ID = target->ID_Mexanizm;
    if (target->MaxConnect != 0) {
        level::ObjDataSave::OutputInfo* input = socketOf(*target, *collider);
        // A socket number the gate does not have would count links nowhere.
        if (!input) return;
        ++input->OutputBusy;
        if (input->OutputBusy >= target->MaxConnect)
            paint(input->particleSystem.get(), level::ObjDataSave::kSocketFullColour, level::ObjDataSave::kSocketSize);
        link.Outp = static_cast<std::int32_t>(input - target->_OutputInfo.data());
    }
    if (source->spawnObjPunctir) {
        if (engine::MeshRenderer* markerPart = source->spawnObjEndPoint.get()) {
            engine::Transform& marker = markerPart->transform();
            const engine::Vector3 offset = marker.position() - source->transform().position();
            link.F_P = {engine::text::thousandthsText(offset.x), engine::text::thousandthsText(offset.y),
                        engine::text::thousandthsText(offset.z)};
            link.F_N = marker.eulerAngles();
        }
        if (!allSavePoints.empty() && !builtWire_.empty()) level::writeWire(link, builtWire_);
        if (engine::MeshRenderer* markerPart = source->spawnObjEndPoint.get()) resetMarker(*markerPart);
    }
    source->A.B.push_back(link);
    source->GenerationPynktir(link);
    endRouting();
}

bool ButtonSettings::linksTo(std::int32_t mechanismId) const {
    const level::ObjDataSave* source = TargetButton.get();
    if (!source) return false;
    for (const level::SaveDataLayer& link : source->A.B)
        if (link.ID == mechanismId) return true;
    return false;
}

bool ButtonSettings::aimRay(engine::RaycastHit& hit) const {
    const engine::Camera* camera = CameraMain.get();
    if (!camera) return false;
    const engine::Ray ray = camera->viewportPointToRay({0.5f, 0.5f, 0.0f});
    return engine::Physics::raycast(ray.origin, ray.direction, hit, kAimReach, layerMask);
}

bool ButtonSettings::surfaceNear(engine::Vector3 at, engine::Collider** first) const {
    const editor::PunctirGeneration* generator = PunctirGeneration.get();
    if (!generator) return false;
    const auto found = engine::Physics::overlapSphere(at, kSurfaceReach, generator->layerMask);
    if (found.empty()) return false;
    if (first) *first = found.front();
    return true;
}

// ---- aiming ----

void ButtonSettings::update() {
    if (!GenerationLRActiv || !TargetButton) return;
    show(UIRemovePoint, allSavePoints.size() > 1);
    engine::RaycastHit hit;
    if (!aimRay(hit)) return;
    engine::GameObject* object = hit.gameObject();
    if (!object) return;
    const engine::Transform& face = object->transform();
    const engine::Vector3 cell{std::floor(hit.point.x), std::floor(hit.point.y), std::floor(hit.point.z)};
    const engine::Vector3 aimed = cell + face.up() * 0.5f + face.right() * 0.5f;
    if ((aimed - point).sqrMagnitude() < kSamePoint) return;
    point = aimed;
    PointPreRender();
}

void ButtonSettings::fixedUpdate() {
    if (GenerationLRActiv) Selection();
}

void ButtonSettings::Selection() {
    engine::RaycastHit hit;
    if (!aimRay(hit)) {
        Selection_remove();
        return;
    }
    engine::Collider* collider = hit.collider.get();
    const level::PropsTable* table = props();
    if (!collider || !table) return;
    engine::GameObject& object = collider->gameObject();
    engine::Log::info(object.name());
    const level::ObjDataSave* source = TargetButton.get();
    if (object.compareTag(kSocketTag)) {
        engine::Transform* parent = object.transform().parent();
        for (const level::PropsID& prop : table->entries()) {
            if (parent && parent->gameObject().name() == prop.Name && prop.opt == Option::Logic &&
                (!source || &parent->gameObject() != &source->gameObject())) {
                takeGate(parent->gameObject(), *collider);
                return;
            }
        }
        PointPreRender();
        return;
    }
    // The match is found first and the highlight removed only when there is none, so a steady aim keeps the
    // highlight (and its materials) instead of re-creating it every step.
    for (const level::PropsID& prop : table->entries()) {
        if (object.name() == prop.Name && (prop.opt == Option::MehAktiv || prop.opt == Option::WallAktiv)) {
            takeMechanism(object);
            return;
        }
    }
    Selection_remove();
}

void ButtonSettings::takeGate(engine::GameObject& gate, const engine::Collider& socket) {
    if (Selection_obj) Selection_remove();
    Selection_obj = &gate;
    level::ObjDataSave* data = gate.getComponent<level::ObjDataSave>();
    if (!data) return;
    level::ObjDataSave::OutputInfo* input = socketOf(*data, socket);
    if (!input || input->OutputBusy >= data->MaxConnect) return;
    if (linksTo(data->ID_Mexanizm)) {
        Selection_remove();
        return;
    }
    engine::Log::info(engine::text::intText(input->OutputBusy) + "|" + engine::text::intText(data->MaxConnect));
    if (!TargetLogicOutput) {
        TargetLogicOutput = input->particleSystem;
        paint(TargetLogicOutput.get(), level::ObjDataSave::kSocketAimedColour, level::ObjDataSave::kSocketAimedSize);
    }
    PointPreRender();
}

void ButtonSettings::takeMechanism(engine::GameObject& mechanism) {
    if (Selection_obj.get() == &mechanism) return;
    Selection_remove();
    Selection_obj = &mechanism;
    const level::ObjDataSave* data = mechanism.getComponentInParent<level::ObjDataSave>();
    if (!data || linksTo(data->ID_Mexanizm)) {
        Selection_remove();
        return;
    }
    const std::string shader = SelectionSheider;
    SaveALLMaterials.push_back(materials::recolour(
        mechanism,
        [&shader](const engine::Renderer& renderer) {
            auto highlight = std::make_shared<engine::Material>(shader);
            if (const auto own = renderer.sharedMaterial()) highlight->setMainTexture(own->mainTexture());
            return highlight;
        },
        Building::kTextLabelTag));
    PointPreRender();
}

void ButtonSettings::Selection_remove() {
    if (Selection_obj) {
        Selection_obj.reset();
        for (const materials& saved : SaveALLMaterials) saved.restore();
        SaveALLMaterials.clear();
        PointPreRender();
    }
    if (TargetLogicOutput) {
        paint(TargetLogicOutput.get(), level::ObjDataSave::kSocketFreeColour, level::ObjDataSave::kSocketSize);
        TargetLogicOutput.reset();
    }
}

// ---- the route ----

std::vector<RoutePoint> ButtonSettings::shownRoute() const {
    std::vector<RoutePoint> route;
    for (const _allPoints& segment : allPoints)
        route.insert(route.end(), segment.allPointsDatas.begin(), segment.allPointsDatas.end());
    return route;
}

void ButtonSettings::PointPreRender() {
    level::ObjDataSave* source = TargetButton.get();
    if (!source || !source->spawnObjPunctir) return;
    if (Selection_obj) {
        std::vector<RoutePoint> frozen;
        for (const _allSavePoints& segment : allSavePoints)
            frozen.insert(frozen.end(), segment.allPointsDatas.begin(), segment.allPointsDatas.end());
        lrCompilation(frozen);
        return;
    }
    std::vector<RoutePoint> stretch;
    if (editor::PunctirGeneration* generator = PunctirGeneration.get())
        stretch = snappedStretch(generator->variant_vektor, point, normal);
    allPoints = allSavePoints;
    allPoints.push_back({std::move(stretch)});
    lrCompilation(shownRoute());
}

void ButtonSettings::lrCompilation(const std::vector<RoutePoint>& route) {
    level::ObjDataSave* source = TargetButton.get();
    if (!source) return;
    engine::MeshRenderer* markerPart = source->spawnObjEndPoint.get();
    level::WireBuilder* builder = sharedBuilder();
    builtWire_.clear();
    if (route.empty()) {
        if (markerPart) resetMarker(*markerPart);
        if (builder) builder->ClearVertices();
        return;
    }
    engine::Transform& self = source->transform();
    if (builder) {
        const engine::Quaternion frame =
            source->spawnObjPunctir ? source->spawnObjPunctir->transform().rotation() : self.rotation();
        builder->transform().setPositionAndRotation(self.position() + self.forward() * kWireLift, frame);
        builder->ClearVertices();
    }
    if (markerPart) {
        engine::Transform& marker = markerPart->transform();
        engine::Collider* surface = nullptr;
        if (surfaceNear(route.back().point, &surface)) marker.setRotation(surface->transform().rotation());
        marker.setPosition(route.back().point - marker.forward() * kMarkerBack);
    }
    if (!builder) return;
    const auto near = [this](engine::Vector3 at) { return surfaceNear(at); };
    for (const RoutePoint& vertex : wireVertices(route, near)) {
        const engine::Vector3 local = builder->transform().inverseTransformPoint(vertex.point);
        const engine::Vector3 kept{thousandths(local.x), thousandths(local.y), thousandths(local.z)};
        builder->AddVertex(kept, vertex.normal);
        builtWire_.push_back({kept, vertex.normal});
    }
}

void ButtonSettings::PointGenerator() {
    if (allSavePoints.empty() || allSavePoints.back().allPointsDatas.empty()) return;
    const engine::Vector3 waypoint = allSavePoints.back().allPointsDatas.back().point;
    engine::Collider* surface = nullptr;
    if (!surfaceNear(waypoint, &surface)) return;
    editor::PunctirGeneration* generator = PunctirGeneration.get();
    const engine::Quaternion surfaceTurn = surface->transform().rotation();
    if (generator)
        generator->transform().setPositionAndRotation(
            waypoint, engine::Quaternion::lookRotation(-surface->transform().forward()));
    const level::ObjDataSave* source = TargetButton.get();
    const engine::Quaternion wireTurn = source && source->spawnObjPunctir
                                            ? source->spawnObjPunctir->transform().rotation()
                                            : engine::Quaternion::identity();
    if (const auto taken = waypointNormal(surfaceTurn, wireTurn)) normal = *taken;
    allSavePoints.back().allPointsDatas.push_back({waypoint, normal});
    if (generator) generator->start();
    point = engine::Vector3::zero();
}

}  // namespace editor
