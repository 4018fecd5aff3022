#pragma once
// The hub's world: a runtime with an in-memory store, the scenes "Menu", "Building" and "Play" each built with a
// settings hub and its panel (toggles, resolution dropdown, sliders with labels, loading panel, finish screen), a
// mixer exposing "Effect" and "Music", and a journal of the hub's events.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "play/settings/Settings.h"

namespace playtest {

// Writes the name of each hub event into a journal while it lives.
class EventJournal {
public:
    std::vector<std::string> raised;

    EventJournal();
    ~EventJournal();
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    int count(const std::string& name) const;
};

class HubFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::create("Mixer");
    // Runs inside each scene's build, after the panel exists (extra scene objects of a test).
    std::function<void(engine::Scene&)> extraBuild;

    void SetUp() override;
    void TearDown() override;

    // Loads the scene at once; its hub starts with the next step.
    void load(const std::string& scene);
    // Loads the scene and runs its first frame, so the hub has started.
    play::Settings& start(const std::string& scene);
    play::Settings& hub() { return *play::Settings::settings; }

    engine::HeadlessRenderBackend& screen() { return *engine::RenderSystem::current().headless(); }
    // The last resolution the screen was asked for.
    std::pair<int, int> lastResolution();
    float mixerDecibels(const std::string& parameter);
};

}  // namespace playtest
