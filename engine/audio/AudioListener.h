#pragma once
// The ears of the scene, usually on the main camera: the backend hears from this object's pose.

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    ENGINE_REFLECT(AudioListener)

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
