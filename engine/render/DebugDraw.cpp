/*
 * Turns each debug drawing call into a shape record and queues it with the current runtime's
 * render system.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

void add(DebugDraw::Shape::Kind kind, Vector3 a, Vector3 b, Color color, float duration) {
    Runtime& runtime = Runtime::current();
    // The expiry is absolute game time: a duration of 2 at time 12 gives 14, and the default 0
    // gives the current time.
    runtime.system<RenderSystem>().addDebugShape({kind, a, b, color, runtime.clock().timeAsDouble() + duration});
}

}  // namespace

void DebugDraw::line(Vector3 from, Vector3 to, Color color, float duration) {
    add(Shape::Kind::Line, from, to, color, duration);
}

void DebugDraw::wireBox(Vector3 center, Vector3 size, Color color, float duration) {
    add(Shape::Kind::WireBox, center, size, color, duration);
}

void DebugDraw::solidBox(Vector3 center, Vector3 size, Color color, float duration) {
    add(Shape::Kind::SolidBox, center, size, color, duration);
}

}  // namespace engine
