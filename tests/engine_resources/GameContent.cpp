// Points the tests at the game's content folder also when the test binary runs outside ctest, which sets
// CELLGATE_CONTENT itself.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

namespace {

class GameContent : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new GameContent);

}  // namespace
