#pragma once
// The game's content scenes loaded from their files: every content type registered, an in-memory preference store
// with the option defaults, and a headless screen of 2400 x 1080.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "ContentTypes.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "play/settings/Settings.h"

namespace playtest {

class ContentSceneFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;

    void SetUp() override {
        if (!std::getenv("CELLGATE_CONTENT")) engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        auto memory = std::make_unique<engine::prefs::MemoryPreferenceStore>();
        store = memory.get();
        engine::prefs::Preferences::install(h.runtime(), std::move(memory));
        registerContentTypes();
        engine::resources::SceneLoader::install(h.runtime().scenes());
        engine::RenderSystem::current().headless()->setResolution(2400, 1080, true);
        play::Settings::writeDefaults();
    }
};

}  // namespace playtest
