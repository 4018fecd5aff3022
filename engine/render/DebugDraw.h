#pragma once
// Debug drawing into the current runtime's frame: lines and boxes (wire or solid) that the drawing backend
// shows over the scene. A shape with no duration is drawn in this frame's render only; one with a duration
// stays for that many seconds of game time.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class DebugDraw {
public:
    struct Shape {
        enum class Kind { Line, WireBox, SolidBox };
        Kind kind;
        Vector3 a;  // line start, or box centre
        Vector3 b;  // line end, or box size
        Color color;
        double until;  // game time after which it is dropped
    };

    static void line(Vector3 from, Vector3 to, Color color, float duration = 0.0f);
    static void wireBox(Vector3 center, Vector3 size, Color color, float duration = 0.0f);
    static void solidBox(Vector3 center, Vector3 size, Color color, float duration = 0.0f);
};

}  // namespace engine
