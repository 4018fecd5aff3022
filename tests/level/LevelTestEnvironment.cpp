// Registers the level model's component types and the engine parts its templates are drawn and made solid with,
// once for every test, points the resources at the game's content folder also when the test binary runs outside
// ctest (which sets CELLGATE_CONTENT itself), and lets the seams find the test's stand-in hub and loader in the
// active scene, as play's registration lets them find the real ones.

#include "editor/EditorTypes.h"
#include "level/LevelTypes.h"
#include "level/map/SettingsHub.h"
#include "level/mechanisms/PlayLinkTargets.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

template <class Interface>
Interface* inActiveScene() {
    return engine::Runtime::current().activeScene().findObjectOfType<Interface>();
}

class LevelTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        // The editor templates are drawn and solid.
        engine::registerRenderTypes();
        engine::registerPhysicsTypes();
        engine::registerUiTypes();
        level::registerComponentTypes();
        editor::registerComponentTypes();  // the barrier field's templates carry the editor's field fitter
        level::SettingsHub::findWith(inActiveScene<level::SettingsHub>);
        level::PlayLinkTargets::findWith(inActiveScene<level::PlayLinkTargets>);
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new LevelTestEnvironment);

}  // namespace
