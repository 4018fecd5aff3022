#include "level/settings/SettingsEvents.h"

namespace level {

namespace {

// Raising an event nobody listens to must do nothing, so each starts with a handler that does nothing.
engine::Event<> preloaded() {
    engine::Event<> event;
    event.subscribe([] {});
    return event;
}

}  // namespace

SettingsEvents::Bloom SettingsEvents::_Bloom = preloaded();
SettingsEvents::Resolution SettingsEvents::_Resolution = preloaded();
SettingsEvents::AntiAliasing SettingsEvents::_AntiAliasing = preloaded();
SettingsEvents::ChromaticAberration SettingsEvents::_ChromaticAberration = preloaded();
SettingsEvents::Sensitivity SettingsEvents::_Sensitivity = preloaded();
SettingsEvents::Fov SettingsEvents::_Fov = preloaded();
SettingsEvents::TimerMiliSecond SettingsEvents::_TimerMiliSecond = preloaded();
SettingsEvents::TactRate SettingsEvents::_TactRate = preloaded();
SettingsEvents::UpdatePlayerDate SettingsEvents::_UpdatePlayerDate = preloaded();

}  // namespace level
