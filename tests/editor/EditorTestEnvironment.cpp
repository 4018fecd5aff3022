// Registers the component types the editor's content names (the engine's drawn and solid parts, the level model
// and the editor's own) once for every test, and points the resources at the game's content folder also when the
// test binary runs outside ctest (which sets CELLGATE_CONTENT itself).

#include "editor/EditorTypes.h"
#include "level/LevelTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class EditorTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::registerRenderTypes();
        engine::registerPhysicsTypes();
        engine::registerUiTypes();
        level::registerComponentTypes();
        editor::registerComponentTypes();
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new EditorTestEnvironment);

}  // namespace
