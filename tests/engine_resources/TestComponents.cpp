/*
 * Holds the journal the lifecycle hooks append to, one list for the whole process that nothing
 * here empties, and registers the test components with a mesh loader that gives null outside
 * "Meshes/".
 */
#include "TestComponents.h"

#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"

namespace resourcetest {

std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

void registerTestTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<TestLamp>("TestLamp");
    ComponentTypes::add<TestSwitch>("TestSwitch");
    ComponentTypes::add<TestLabel>("TestLabel");
    engine::resources::Assets::setLoader<Mesh>([](std::string_view name) -> std::shared_ptr<Mesh> {
        if (!name.starts_with("Meshes/")) return nullptr;
        return std::make_shared<Mesh>(Mesh{std::string(name)});
    });
}

}  // namespace resourcetest
