#pragma once
// The ears of the scene, usually on the main camera: the backend hears from this object's pose.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
