/*
 * Builds props in code, by name, so that tests need no template assets. instantiate looks the name
 * up in the prop table and creates the root, then build adds the tag, components and children that
 * the prop's kind calls for; a sector also gets six wall faces, each passed through build. All
 * props from one TestTemplates share its four materials.
 */
#include "TestTemplates.h"

#include "TestParts.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/mechanisms/TriggerScale.h"

namespace leveltest {

namespace {

using Kind = level::PropsID::OPTIONS;
using engine::GameObject;
using engine::Vector3;

constexpr const char* kFolder = "Buildresources/";

GameObject& child(GameObject& parent, const std::string& name, Vector3 localPosition, bool active = true) {
    GameObject& made = parent.scene().createObject(name, &parent.transform());
    made.transform().setLocalPosition(localPosition);
    made.setActive(active);
    return made;
}

void addQuad(GameObject& object) {
    object.addComponent<engine::MeshFilter>().setMesh(std::make_shared<engine::Mesh>());
    object.addComponent<engine::MeshRenderer>();
}

}  // namespace

// The order is that of the sector's children, so child 3 faces +X and child 5 faces -X. Each face
// lies 2 from the centre, half the width of a sector.
const TestTemplates::FacePose TestTemplates::kBoxFaces[6] = {
    {{0, -2, 0}, {90, 0, 0}}, {{0, 2, 0}, {270, 0, 0}},  {{0, 0, 2}, {0, 0, 0}},
    {{2, 0, 0}, {0, 90, 0}},  {{0, 0, -2}, {0, 180, 0}}, {{-2, 0, 0}, {0, 270, 0}},
};

// Orange and blue materials carry the same names, so they can be told apart only by pointer.
TestTemplates::TestTemplates(level::PropsTable props)
    : orangeWire(std::make_shared<engine::Material>("Wire")),
      orangeMarker(std::make_shared<engine::Material>("Marker")),
      blueWire(std::make_shared<engine::Material>("Wire")),
      blueMarker(std::make_shared<engine::Material>("Marker")),
      props_(std::move(props)) {}

GameObject* TestTemplates::instantiate(const std::string& name, Vector3 position, engine::Quaternion rotation,
                                       engine::Transform* parent) {
    const bool box = name == "_Sector";
    const std::string propName = name.rfind(kFolder, 0) == 0 ? name.substr(std::string(kFolder).size()) : name;
    const level::PropsID* prop = props_.findByName(propName);
    // Apart from "_Sector", a name must carry the folder prefix: "Buildresources/Fog" becomes
    // "Fog" and is looked up, while a bare "Fog" is refused even if the table has it. Refusal logs
    // an error and creates nothing.
    if (!prop || (!box && propName == name)) {
        engine::Log::error("No template \"" + name + "\"");
        return nullptr;
    }
    engine::Runtime& runtime = engine::Runtime::current();
    engine::Scene& scene = parent ? parent->gameObject().scene() : runtime.activeScene();
    // Spans the root, its components and the faces of a sector, so nothing wakes half built.
    engine::Runtime::ActivationBatch batch(runtime);
    GameObject& root = scene.createObject(propName, parent);
    root.transform().setPositionAndRotation(position, rotation);
    build(root, *prop);
    if (box) {
        // Dereferenced unchecked: a table that holds "_Sector" must hold "_wallBlack1" too.
        const level::PropsID& face = *props_.findByName("_wallBlack1");
        for (const FacePose& pose : kBoxFaces) {
            GameObject& made = child(root, face.Name, pose.position);
            made.transform().setLocalEulerAngles(pose.euler);
            build(made, face);
        }
    }
    return &root;
}

void TestTemplates::build(GameObject& root, const level::PropsID& prop) {
    if (prop.Name == "_Sector") {
        root.setTag("Sector");
        return;
    }
    if (prop.opt == Kind::Wall || prop.opt == Kind::WallAktiv) {
        root.setTag("SectorChild");
        addQuad(root);
    } else {
        root.setTag("SaveObject");
    }
    // Plain walls and DefoltMex props end here. WallAktiv, Button, Logic and MehAktiv props go on
    // to get an ObjDataSave.
    if (prop.opt == Kind::Wall || prop.opt == Kind::DefoltMex) return;

    auto& data = root.addComponent<level::ObjDataSave>();
    data.ThisImout = &root.addComponent<level::Output>();
    data.OrangePunctirLR = orangeWire;
    data.OrangePointLR = orangeMarker;
    data.BluePunctirLR = blueWire;
    data.BluePointLR = blueMarker;
    data.transformOutput1 = &child(root, "Output1", {0, 0.5f, 0}).transform();

    // Lays the segments out as a 4 by 4 grid, with i / 4 as an integer division: segment 6 gets x
    // = -1.5 + 2 = 0.5 and y = -1.5 + 1 = -0.5.
    if (prop.Name == "SecretPanel")
        for (int i = 0; i < 16; ++i)
            data.SecretPanelSigments.push_back(
                &child(root, "Segment" + std::to_string(i), {-1.5f + i % 4, -1.5f + i / 4, 0}).transform());

    if (prop.opt == Kind::Logic) {
        data.MaxConnect = 1;
        data.transformOutput2 = &child(root, "Output2", {0, -0.5f, 0}).transform();
        // The markers are named "0" and "1", the same as their index in _OutputInfo, so the two
        // must stay in step.
        for (int socket = 0; socket < 2; ++socket) {
            GameObject& marker = child(root, std::to_string(socket), {0.3f * socket, 0, 0});
            marker.setTag("LogicOutput");
            data._OutputInfo.push_back({0, &marker.addComponent<engine::ParticleSystem>()});
        }
    }
    if (prop.opt == Kind::Logic || prop.opt == Kind::Button) {
        data.transformImput = &child(root, "Input", {0, 0.25f, 0}).transform();
        // The line, the wire and the end point start inactive. Their components are added before
        // the pointers are read, since getComponent has nothing to give until then.
        GameObject& line = child(root, "Line", {}, false);
        line.addComponent<engine::LineRenderer>().setPositionCount(2);
        data.spawnObjLineRenderer = line.getComponent<engine::LineRenderer>();
        GameObject& wire = child(root, "Wire", {}, false);
        addQuad(wire);
        data.spawnObjPunctir = wire.getComponent<engine::MeshRenderer>();
        GameObject& marker = child(root, "EndPoint", {}, false);
        addQuad(marker);
        data.spawnObjEndPoint = marker.getComponent<engine::MeshRenderer>();
    }
    // Trigger is found by name, not by kind, and adds its volume to whatever its kind has already
    // given it.
    if (prop.Name == "Trigger") {
        auto& volume = root.addComponent<level::TriggerScale>();
        volume.trigger = &child(root, "Volume", {}).transform();
        volume.startPoint = &child(root, "StartPoint", {}).transform();
        volume.endPoint = &child(root, "VolumeEnd", {1, 1, 1}).transform();
    }
}

}  // namespace leveltest
