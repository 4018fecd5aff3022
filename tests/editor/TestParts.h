#pragma once
// Stand-ins for the scene pieces the saver and the mechanism data talk to: a presence trigger's volume, the wire
// mesh builder and the settings hub.

#include "editor/map/SettingsHub.h"
#include "editor/map/TriggerVolume.h"
#include "editor/wires/WireBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace editortest {

class TestTriggerVolume : public engine::Behaviour, public editor::TriggerVolume {
public:
    engine::Ref<engine::Transform> corner;
    int stretches = 0;

    engine::Transform* endPoint() const override { return corner.get(); }
    void StretchToEndPoint() override { ++stretches; }
};

// Its mesh is the polyline itself: one mesh vertex per added vertex.
class PolylineBuilder : public editor::WireBuilder {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;

    void AddVertex(engine::Vector3 vertex, engine::Vector3 normal) override;
    void ClearVertices() override;
    std::shared_ptr<const engine::Mesh> builtMesh() const override;
};

class RecordingHub : public editor::SettingsHub {
public:
    std::vector<std::string> calls;

    void showLoadingPage(bool shown) override { calls.push_back(shown ? "show loading" : "hide loading"); }
    void SwitchToScene(const std::string& scene) override { calls.push_back("switch " + scene); }
};

}  // namespace editortest
