/*
 * Stores the panel's offset from the pointer when a drag begins and adds it to every later pointer
 * position, so the panel doesn't jump to the pointer.
 */
#include "netclient/scene/OrvaneDragWindow.h"

#include "engine/input/PointerEventData.h"

namespace netclient {

void OrvaneDragWindow::onBeginDrag(engine::PointerEventData& event) {
    engine::RectTransform* panel = MainObj.get();
    if (!panel) return;
    const engine::Vector3 at = panel->transform().position();
    // A panel at (100, 50) pressed at (90, 45) gives (10, 5); a pointer at (200, 100) then puts it
    // at (210, 105).
    offset = engine::Vector2{at.x, at.y} - event.pressPosition;
}

void OrvaneDragWindow::onDrag(engine::PointerEventData& event) {
    engine::RectTransform* panel = MainObj.get();
    if (!panel) return;
    const engine::Vector2 to = event.position + offset;
    // The panel's z becomes 0 whatever it was before.
    panel->transform().setPosition({to.x, to.y, 0});
}

}  // namespace netclient
