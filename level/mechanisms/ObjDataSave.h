#pragma once
// The data of a mechanism, logic gate or signal source: its mechanism id, its links (the links record), a source's
// time-out, fog, dialogue and flip-panel data, its input sockets, its signal node and the parts its links are drawn
// from. Once the map is loaded it draws its links and, in the editor, counts the links on each socket of a gate;
// in play it wires its node into the targets' socket lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "level/mechanisms/LinkRecord.h"
#include "level/mechanisms/SecretPanelRecord.h"
#include "level/signals/Output.h"

namespace level {

class MapBuildSave;
struct ObjectRecord;

class ObjDataSave : public engine::Behaviour {
public:
    using SaveDataLayer = ::level::SaveDataLayer;
    using SaveLayerMas = ::level::SaveLayerMas;
    using MyClassSecretPanel = ::level::MyClassSecretPanel;

    // The drawn copies of one link; each may be absent.
    struct SpawnObj {
        engine::Ref<engine::MeshRenderer> spawnObjPunctir;
        engine::Ref<engine::MeshRenderer> spawnObjEndPoint;
        engine::Ref<engine::LineRenderer> spawnObjLineRenderer;
    };

    // One input socket of a gate.
    struct OutputInfo {
        std::int32_t OutputBusy = 0;                         // links now ending at the socket
        engine::Ref<engine::ParticleSystem> particleSystem;  // the socket's marker
        ENGINE_REFLECT(OutputInfo, OutputBusy, particleSystem)
    };

    // Socket marker looks: start colour and start size of the marker's particles.
    static constexpr engine::Color kSocketFreeColour{0.0f, 1.0f, 0.03f, 1.0f};
    static constexpr engine::Color kSocketFullColour{1.0f, 0.06f, 0.0f, 1.0f};
    static constexpr engine::Color kSocketAimedColour{1.0f, 0.98f, 0.0f, 1.0f};
    static constexpr float kSocketSize = 0.6f;
    static constexpr float kSocketAimedSize = 0.9f;

    std::int32_t ID_Mexanizm = 0;
    std::string TimeDeaktiv = "0";
    engine::Ref<engine::LineRenderer> spawnObjLineRenderer;
    engine::Ref<engine::MeshRenderer> spawnObjPunctir;
    engine::Ref<engine::MeshRenderer> spawnObjEndPoint;
    std::shared_ptr<engine::Material> OrangePointLR;
    std::shared_ptr<engine::Material> OrangePunctirLR;
    std::shared_ptr<engine::Material> BluePointLR;
    std::shared_ptr<engine::Material> BluePunctirLR;
    std::vector<SpawnObj> spawnObj;  // entry i belongs to link i of A
    SaveLayerMas A;
    std::int32_t MaxConnect = 0;  // links allowed per input socket; 0 for targets without sockets
    std::vector<OutputInfo> _OutputInfo;
    engine::Ref<level::Output> ThisImout;
    engine::Color FogColor;
    engine::Color LighetColor;
    engine::Color ScyBoxColor;
    std::string FogDistans;
    std::string FogLerpSpeed;
    engine::Ref<engine::Transform> transformImput;
    engine::Ref<engine::Transform> transformOutput1;
    engine::Ref<engine::Transform> transformOutput2;
    std::vector<std::int32_t> Dialogs;
    std::vector<engine::Ref<engine::Transform>> SecretPanelSigments;
    MyClassSecretPanel SecretPanel;

    // Template values; spawnObj is built at run time.
    ENGINE_REFLECT(ObjDataSave, ID_Mexanizm, TimeDeaktiv, spawnObjLineRenderer, spawnObjPunctir, spawnObjEndPoint,
                   OrangePointLR, OrangePunctirLR, BluePointLR, BluePunctirLR, A, MaxConnect, _OutputInfo, ThisImout,
                   FogColor, LighetColor, ScyBoxColor, FogDistans, FogLerpSpeed, transformImput, transformOutput1,
                   transformOutput2, Dialogs, SecretPanelSigments, SecretPanel)

    // In the editor scene "Building", joins the saver's remove_obj.
    void start() override;
    // Leaves the events it joined; in the editor also frees the sockets its links used and takes its dialogue
    // lines out of the map's dialogue record.
    void onDestroy() override;

    // Called by a reader once it has filled A: joins the map-loaded event of the editor ("Building") or of play
    // ("Play"); does nothing in any other scene.
    void SpawnGeneration();
    // The map-loaded handler: draws every link; in the editor counts it on its target's socket, in play wires this
    // node into the target's socket list. Links whose target is absent are drawn but neither counted nor wired.
    void GenerationFinish();
    // Draws one link and appends its copies to spawnObj (an empty entry when nothing was drawn, so spawnObj stays
    // parallel to A). A link whose vertex lists do not agree is drawn without wire and end marker, with an error.
    void GenerationPynktir(const SaveDataLayer& link);
    // The saver's remove_obj handler (editor only): drops, in one pass, every link whose target is absent, with
    // its drawn copies.
    void remove_obj();
    // Deletes link k: frees its place on the target's socket, destroys its drawn copies and removes it with its
    // spawnObj entry. An index past the links changes nothing.
    void dropLink(std::size_t k);
    // Turns each flip-panel segment to its state: (90, 0, 0) when the state is not 0, else (270, 0, 0). States
    // beyond the last segment are ignored.
    void GenerationSecretPanel();
    // Takes what a fog zone or dialogue object keeps from its map record; other props keep nothing here.
    void takeZoneFields(const ObjectRecord& object, const std::string& propName);

private:
    // The straight line of a link (editor templates only); null when the template has no line part.
    engine::LineRenderer* drawStraightLine(const SaveDataLayer& link);
    // The wire and end marker of a link, when it has vertices; the straight line then starts at the end marker.
    void drawWire(const SaveDataLayer& link, SpawnObj& drawn);
    void countOnSocket(const SaveDataLayer& link, int step);
    void wireIntoTarget(const SaveDataLayer& link);
    void leaveEvents();

    engine::Event<>* joinedFinish_ = nullptr;
    engine::Event<>::Handle finishHandle_ = 0;
    engine::Ref<MapBuildSave> joinedSaver_;
    engine::Event<>::Handle removeHandle_ = 0;
};

// The live link target at this mechanism id in the editor's registry; null when absent.
ObjDataSave* editorLinkTarget(std::int64_t id);

}  // namespace level
