#pragma once
// The settings hub as the saver uses it: its loading page, and the scene switch (which first saves a live editor
// map). The hub derives from it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace editor {

class SettingsHub : public engine::Behaviour {
public:
    // The hub that woke last; absent when it was destroyed or none woke.
    static engine::Ref<SettingsHub> current;

    // A hub that overrides awake calls this one.
    void awake() override { current = this; }

    // Shows or hides the loading page.
    virtual void showLoadingPage(bool shown) = 0;
    // Saves a live editor map, then loads the scene.
    virtual void SwitchToScene(const std::string& scene) = 0;
};

}  // namespace editor
