#pragma once
// How keyboard and gamepad focus leaves a widget: not at all, automatically to the nearest widget in the
// pressed direction (along one axis, or both), or to the widgets named for each direction.

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Selectable;

enum class MoveDirection { Left, Up, Right, Down };

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    ENGINE_REFLECT(Navigation, mode, selectOnUp, selectOnDown, selectOnLeft, selectOnRight)
};

}  // namespace engine
