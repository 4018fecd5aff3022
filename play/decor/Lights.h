#pragma once
// Two decoration lights cycling for ever, 5 s a state: both on, only light1, only light0, both off.

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class Lights : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> light0;
    engine::Ref<engine::GameObject> light1;

    ENGINE_REFLECT(Lights, light0, light1)

    void start() override;

    static constexpr float kStateSeconds = 5.0f;

private:
    engine::Coroutine cycle();
    void show(bool first, bool second);
};

}  // namespace play
