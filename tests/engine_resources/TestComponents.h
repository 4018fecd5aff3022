#pragma once
// Component types the resource tests register ("TestSwitch", "TestLamp", "TestLabel") and a stand-in asset type.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace resourcetest {

// An asset of the tests: the loader knows every name under "Meshes/".
struct Mesh {
    std::string name;
};

// What the lifecycle hooks saw, in call order: "<object>.<hook>".
std::vector<std::string>& journal();

struct TestLamp : engine::Behaviour {
    engine::Color Tint = engine::Color::white();
    float Intensity = 1;
    std::shared_ptr<Mesh> Bulb;
    ENGINE_REFLECT(TestLamp, Tint, Intensity, Bulb)

    void awake() override { journal().push_back(name() + ".awake"); }
    void onEnable() override { journal().push_back(name() + ".enable"); }
};

struct TestSwitch : engine::Behaviour {
    float Delay = 0;
    engine::Ref<TestLamp> Target;
    std::vector<engine::Ref<TestLamp>> Lamps;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Transform> Knob;
    engine::Ref<engine::GameObject> Self;
    ENGINE_REFLECT(TestSwitch, Delay, Target, Lamps, Panel, Knob, Self)

    // Whether the whole tree and the references were in place when it woke.
    bool sawTreeAtAwake = false;

    void awake() override {
        journal().push_back(name() + ".awake");
        sawTreeAtAwake = Target && Knob && Knob->gameObject().name() == "Knob" && Target->Tint.g == 0.5f;
    }
    void onEnable() override { journal().push_back(name() + ".enable"); }
};

// A plain component with no registered fields.
struct TestLabel : engine::Component {
    ENGINE_REFLECT(TestLabel)
};

// Registers the types above and the mesh loader; repeating it changes nothing.
void registerTestTypes();

}  // namespace resourcetest
