/*
 * Draws the links of a source, connects them to their targets and keeps both in step as objects
 * disappear. SpawnGeneration subscribes to the finish event of the current scene, and that event
 * draws each link, then counts it on the target's socket in the editor or adds this object to the
 * target's inputs in play. The drawn copies in spawnObj run parallel to the links in A.B, so code
 * that removes from one must remove the same index from the other. Destruction leaves the events
 * first, then gives back sockets and dialogue lines in the editor.
 */
#include "level/mechanisms/ObjDataSave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/text/NumberText.h"
#include "level/dialog/MapDialogs.h"
#include "level/map/MapBuildSave.h"
#include "level/map/ObjectRecord.h"
#include "level/mechanisms/PlayLinkTargets.h"
#include "level/parts/PartCopy.h"
#include "level/wires/WireBuilder.h"

namespace level {

namespace {

constexpr const char* kEditorScene = "Building";
constexpr const char* kPlayScene = "Play";

// The line of a link runs between these colours; the components are given as they are, red and green above 1.
constexpr engine::Color kLineStartColour{255.0f, 139.0f, 0.0f, 1.0f};
constexpr engine::Color kLineEndColour{255.0f, 103.0f, 0.0f, 1.0f};

// The wire frame starts this far in front of its source.
constexpr float kWireLift = 0.02f;

void paintMarker(engine::ParticleSystem* marker, engine::Color colour, float size) {
    if (!marker) return;
    marker->setStartColor(colour);
    marker->setStartSize(size);
}

// The same numbering as in wireIntoTarget: 0 is the first socket, 1 the second. Another number
// gives null, and the caller then leaves the line's far end alone.
engine::Transform* socketEnd(const ObjDataSave& target, std::int32_t socket) {
    if (socket == 1) return target.transformOutput2.get();
    if (socket == 0) return target.transformOutput1.get();
    return nullptr;
}

// A link may lack some of its parts, so each is tested by itself. The whole game object goes, not
// just the component.
void destroyCopies(const ObjDataSave::SpawnObj& drawn) {
    if (auto* wire = drawn.spawnObjPunctir.get()) engine::destroy(&wire->gameObject());
    if (auto* marker = drawn.spawnObjEndPoint.get()) engine::destroy(&marker->gameObject());
    if (auto* line = drawn.spawnObjLineRenderer.get()) engine::destroy(&line->gameObject());
}

// The builder's mesh moved into world space.
std::shared_ptr<engine::Mesh> worldMesh(const WireBuilder& builder) {
    // A builder without a mesh still gives an empty mesh, never null.
    auto mesh = std::make_shared<engine::Mesh>();
    if (auto built = builder.builtMesh())
        mesh->combineMeshes({{std::move(built), builder.transform().localToWorldMatrix()}});
    return mesh;
}

}  // namespace

ObjDataSave* editorLinkTarget(std::int64_t id) {
    MapBuildSave* saver = MapBuildSave::mapBuildSave.get();
    return saver ? saver->MehAktiv.at(id) : nullptr;
}

void ObjDataSave::start() {
    if (runtime().activeScene().name() != kEditorScene) return;
    MapBuildSave* saver = MapBuildSave::mapBuildSave.get();
    // A set joinedSaver_ means the subscription exists; a second one would overwrite
    // removeHandle_, and the first could no longer be removed.
    if (!saver || joinedSaver_) return;
    joinedSaver_ = saver;
    // The callback captures this, so it must be unsubscribed before the object goes; leaveEvents
    // does that.
    removeHandle_ = saver->remove_obj.subscribe([this] { remove_obj(); });
}

void ObjDataSave::SpawnGeneration() {
    const std::string& scene = runtime().activeScene().name();
    engine::Event<>* finish = nullptr;
    if (scene == kEditorScene) finish = &MapBuildSave::mapGenerationFinish;
    if (scene == kPlayScene) finish = &PlayLinkTargets::mapGenerationFinish;
    // In a scene with another name there is no event to wait for. The joinedFinish_ test keeps a
    // repeated call from drawing every link twice.
    if (!finish || joinedFinish_) return;
    joinedFinish_ = finish;
    finishHandle_ = finish->subscribe([this] { GenerationFinish(); });
}

void ObjDataSave::GenerationFinish() {
    const bool play = runtime().activeScene().name() == kPlayScene;
    // Drawing appends to spawnObj only, so A keeps its elements while it is walked.
    for (const SaveDataLayer& link : A.B) {
        GenerationPynktir(link);
        if (play)
            wireIntoTarget(link);
        else
            countOnSocket(link, +1);
    }
}

void ObjDataSave::countOnSocket(const SaveDataLayer& link, int step) {
    ObjDataSave* target = editorLinkTarget(link.ID);
    // A MaxConnect of 0 marks a target whose sockets are not counted.
    if (!target || target->MaxConnect == 0) return;
    if (link.Outp < 0 || static_cast<std::size_t>(link.Outp) >= target->_OutputInfo.size()) return;
    OutputInfo& socket = target->_OutputInfo[static_cast<std::size_t>(link.Outp)];
    // The marker is repainted only around the limit. With MaxConnect 2, going from 0 to 1 paints
    // nothing, 1 to 2 paints it full, and 2 back to 1 paints it free.
    socket.OutputBusy += step;
    if (step > 0 && socket.OutputBusy >= target->MaxConnect)
        paintMarker(socket.particleSystem.get(), kSocketFullColour, kSocketSize);
    if (step < 0 && socket.OutputBusy < target->MaxConnect)
        paintMarker(socket.particleSystem.get(), kSocketFreeColour, kSocketSize);
}

void ObjDataSave::wireIntoTarget(const SaveDataLayer& link) {
    PlayLinkTargets* loader = PlayLinkTargets::found();
    ObjDataSave* target = loader ? loader->ObjDataSaves.at(link.ID) : nullptr;
    // Both ends need a ThisImout, since the target's list stores this object's one.
    if (!target || !target->ThisImout || !ThisImout) return;
    if (link.Outp == 1) target->ThisImout->output2.push_back(ThisImout);
    if (link.Outp == 0) target->ThisImout->output1.push_back(ThisImout);
}

void ObjDataSave::GenerationPynktir(const SaveDataLayer& link) {
    SpawnObj drawn;
    // The straight line comes first, because drawWire moves its start to the end marker.
    drawn.spawnObjLineRenderer = drawStraightLine(link);
    if (spawnObjPunctir) drawWire(link, drawn);
    // Pushed even when nothing was drawn, so that spawnObj[i] keeps belonging to A.B[i].
    spawnObj.push_back(drawn);
}

engine::LineRenderer* ObjDataSave::drawStraightLine(const SaveDataLayer& link) {
    const engine::LineRenderer* part = spawnObjLineRenderer.get();
    if (!part) return nullptr;
    engine::LineRenderer& line =
        copyLinePart(*part, transform(), engine::Vector3::zero(), engine::Quaternion::identity());
    // Points 0 and 1 are set below, so both must exist.
    if (line.positionCount() < 2) line.setPositionCount(2);
    line.setStartColor(kLineStartColour);
    line.setEndColor(kLineEndColour);
    // The target is looked up through the editor's saver; without a saver, point 1 is not set
    // here.
    if (ObjDataSave* target = editorLinkTarget(link.ID))
        if (engine::Transform* end = socketEnd(*target, link.Outp)) line.setPosition(1, end->position());
    if (transformImput) line.setPosition(0, transformImput->position());
    return &line;
}

void ObjDataSave::drawWire(const SaveDataLayer& link, SpawnObj& drawn) {
    // An unreadable or empty wire also leaves out the end marker, but the straight line stays. A
    // missing builder leaves out only the wire.
    auto vertices = readWire(link);
    if (!vertices)
        engine::Log::error("Link of " + name() + " to mechanism " + engine::text::intText(link.ID) + ": " +
                           vertices.error() + "; it is drawn without its wire");
    WireBuilder* builder = WireBuilder::curveLineRenderer.get();
    engine::Transform& self = transform();
    if (vertices && !vertices.value().empty()) {
        if (builder) {
            // The wire frame: just in front of this object, turned like its wire part.
            const engine::Vector3 origin = self.position() + self.forward() * kWireLift;
            const engine::Quaternion rotation = spawnObjPunctir->transform().rotation();
            builder->transform().setPositionAndRotation(origin, rotation);
            // The builder is shared by all links; vertices left from another wire would join this
            // one.
            builder->ClearVertices();
            for (const WireVertex& vertex : vertices.value()) builder->AddVertex(vertex.position, vertex.normal);
            engine::MeshRenderer& wire = copyMeshPart(*spawnObjPunctir, self, origin, rotation);
            auto* filter = wire.getComponent<engine::MeshFilter>();
            if (!filter) filter = &wire.gameObject().addComponent<engine::MeshFilter>();
            filter->setMesh(worldMesh(*builder));
            // worldMesh has already put the vertices in world space. If the copy kept the wire
            // frame's position and rotation, the frame would be applied twice.
            wire.transform().setPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
            wire.setSharedMaterial(OrangePunctirLR);
            drawn.spawnObjPunctir = &wire;
        }
        if (const engine::MeshRenderer* markerPart = spawnObjEndPoint.get()) {
            auto offset = readEndMarkerOffset(link);
            if (!offset) {
                engine::Log::error("Link of " + name() + " to mechanism " + engine::text::intText(link.ID) + ": " +
                                   offset.error() + "; it is drawn without its end marker");
            } else {
                engine::MeshRenderer& marker = copyMeshPart(*markerPart, self, self.position() + offset.value(),
                                                            engine::Quaternion::euler(link.F_N));
                marker.setSharedMaterial(OrangePointLR);
                drawn.spawnObjEndPoint = &marker;
                // Replaces the start that drawStraightLine took from transformImput, so the line
                // now begins at the marker.
                if (auto* line = drawn.spawnObjLineRenderer.get()) line->setPosition(0, marker.transform().position());
            }
        }
    }
    // Also runs when the wire did not read, so the next user finds the shared builder empty.
    if (builder) builder->ClearVertices();
}

void ObjDataSave::remove_obj() {
    if (runtime().activeScene().name() != kEditorScene) return;
    std::vector<SaveDataLayer> kept;
    std::vector<SpawnObj> keptDrawn;
    // Links to 4, 7 and 9 with 7 destroyed leave 4 and 9 in both lists, in their old order. Socket
    // counts are not touched, as the target that held the count is gone.
    for (std::size_t i = 0; i < A.B.size(); ++i) {
        const bool live = editorLinkTarget(A.B[i].ID) != nullptr;
        if (live) {
            kept.push_back(std::move(A.B[i]));
            // spawnObj can be shorter than A.B while links are not drawn yet, hence the bound.
            if (i < spawnObj.size()) keptDrawn.push_back(spawnObj[i]);
        } else if (i < spawnObj.size()) {
            destroyCopies(spawnObj[i]);
        }
    }
    A.B = std::move(kept);
    spawnObj = std::move(keptDrawn);
}

void ObjDataSave::dropLink(std::size_t k) {
    if (k >= A.B.size()) return;
    // Must come before the erase, since it reads the link through a reference into A.B.
    countOnSocket(A.B[k], -1);
    if (k < spawnObj.size()) {
        destroyCopies(spawnObj[k]);
        spawnObj.erase(spawnObj.begin() + static_cast<std::ptrdiff_t>(k));
    }
    A.B.erase(A.B.begin() + static_cast<std::ptrdiff_t>(k));
}

void ObjDataSave::GenerationSecretPanel() {
    const auto& states = SecretPanel.SecretPanels;
    // Stops at the shorter list: states {1, 0} on three segments turn the first to 90 degrees and
    // the second to 270, and leave the third as it is.
    for (std::size_t i = 0; i < states.size() && i < SecretPanelSigments.size(); ++i) {
        engine::Transform* segment = SecretPanelSigments[i].get();
        if (!segment) continue;
        segment->setLocalEulerAngles(states[i] != 0 ? engine::Vector3(90, 0, 0) : engine::Vector3(270, 0, 0));
    }
}

// Other names take nothing, so their zone fields keep the values they had.
void ObjDataSave::takeZoneFields(const ObjectRecord& object, const std::string& propName) {
    if (propName == "Fog") {
        FogColor = object.FogColor;
        LighetColor = object.LighetColor;
        ScyBoxColor = object.ScyBoxColor;
        FogDistans = object.FogDistans;
        FogLerpSpeed = object.FogLerpSpeed;
    }
    if (propName == "Dialog") Dialogs = object.Dialogs;
}

void ObjDataSave::leaveEvents() {
    if (joinedFinish_) joinedFinish_->unsubscribe(finishHandle_);
    joinedFinish_ = nullptr;
    // The saver may be destroyed before this object, so it is asked for again through its
    // reference instead of being kept as a plain pointer.
    if (MapBuildSave* saver = joinedSaver_.get()) saver->remove_obj.unsubscribe(removeHandle_);
    joinedSaver_.reset();
}

void ObjDataSave::onDestroy() {
    // Done before the scene test, because objects in play are subscribed to a finish event too.
    leaveEvents();
    if (runtime().activeScene().name() != kEditorScene) return;
    // Targets that are already gone are skipped inside countOnSocket, so the order in which
    // objects are destroyed does not matter here.
    for (const SaveDataLayer& link : A.B) countOnSocket(link, -1);
    auto& dialogs = gameObject().scene().service<MapDialogs>().SavingDialogs;
    // The dialogue lines belong to the scene's service, not to this object, so they would stay in
    // the saved dialogues without this.
    for (std::int32_t id : Dialogs) removeDialogLine(dialogs, id);
}

}  // namespace level
