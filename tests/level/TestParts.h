#pragma once
// Stand-ins for the scene pieces the saver and the mechanism data talk to: a presence trigger's volume, the wire
// mesh builder and the settings hub.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "level/map/SettingsHub.h"
#include "level/wires/WireBuilder.h"

namespace leveltest {

// Its mesh is the polyline itself: one mesh vertex per added vertex.
class PolylineBuilder : public level::WireBuilder {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;

    void AddVertex(engine::Vector3 vertex, engine::Vector3 normal) override;
    void ClearVertices() override;
    std::shared_ptr<const engine::Mesh> builtMesh() const override;
};

class RecordingHub : public level::SettingsHub {
public:
    std::vector<std::string> calls;

    void showLoadingPage(bool shown) override { calls.push_back(shown ? "show loading" : "hide loading"); }
    void SwitchToScene(const std::string& scene) override { calls.push_back("switch " + scene); }
};

}  // namespace leveltest
