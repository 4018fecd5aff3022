// Registers the component types of the editor's content once for every test, points the resources at the game's
// content folder also when the test binary runs outside ctest (which sets CELLGATE_CONTENT itself), and lets the
// seams find the test's stand-in hub and loader in the active scene, as play's registration lets them find the real
// ones.

#include <cstdlib>

#include <gtest/gtest.h>

#include "EditorContentTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "level/map/SettingsHub.h"
#include "level/mechanisms/PlayLinkTargets.h"

namespace {

template <class Interface>
Interface* inActiveScene() {
    return engine::Runtime::current().activeScene().findObjectOfType<Interface>();
}

class LevelTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        leveltest::registerEditorContentTypes();
        level::SettingsHub::findWith(inActiveScene<level::SettingsHub>);
        level::PlayLinkTargets::findWith(inActiveScene<level::PlayLinkTargets>);
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new LevelTestEnvironment);

}  // namespace
