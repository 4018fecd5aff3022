#pragma once
// The settings hub as the saver uses it: its loading page, and the scene switch (which first saves a live editor
// map). Play's hub implements it and is found as SettingsHub::found().

#include <string>

#include "engine/core/Behaviour.h"
#include "level/Seam.h"

namespace level {

class SettingsHub : public engine::Behaviour, public Seam<SettingsHub> {
public:
    // Shows or hides the loading page.
    virtual void showLoadingPage(bool shown) = 0;
    // Saves a live editor map, then loads the scene.
    virtual void SwitchToScene(const std::string& scene) = 0;
};

}  // namespace level
