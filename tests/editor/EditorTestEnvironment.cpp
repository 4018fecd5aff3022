// Registers the component types the editor's content names once for every test, and points the resources at the
// game's content folder also when the test binary runs outside ctest (which sets CELLGATE_CONTENT itself).

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/level/EditorContentTypes.h"

namespace {

class EditorTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        leveltest::registerEditorContentTypes();
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new EditorTestEnvironment);

}  // namespace
