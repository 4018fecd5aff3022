#pragma once
// The settings hub's static events, each of its own parameterless delegate type, held below the hub so that the
// editor body and the menu preview hear option edits as play does (the hub is `Settings`, which names them as its
// own). They outlive scenes, and so do their subscriptions: a listener removes its handler when it is destroyed.
// Each starts with one empty handler.

#include "engine/core/Event.h"

namespace level {

struct SettingsEvents {
    using Bloom = engine::Event<>;
    using Resolution = engine::Event<>;
    using AntiAliasing = engine::Event<>;
    using ChromaticAberration = engine::Event<>;
    using Sensitivity = engine::Event<>;
    using Fov = engine::Event<>;
    using TimerMiliSecond = engine::Event<>;
    using TactRate = engine::Event<>;
    using UpdatePlayerDate = engine::Event<>;

    static Bloom _Bloom;                              // bloom on or off (start and edit)
    static Resolution _Resolution;                    // a new resolution was chosen
    static AntiAliasing _AntiAliasing;                // start and edit
    static ChromaticAberration _ChromaticAberration;  // start and edit
    static Sensitivity _Sensitivity;                  // look sensitivity edited
    static Fov _Fov;                                  // field of view edited
    static TimerMiliSecond _TimerMiliSecond;          // play clock, every 0.016 s in scene "Play"
    static TactRate _TactRate;                        // gate clock, every 0.1 s in scene "Play"
    static UpdatePlayerDate _UpdatePlayerDate;        // the stored player record was replaced
};

}  // namespace level
