/*
 * Reports the event kinds that have subscribers, computed anew on each call, so a subscription
 * added or removed counts from the next time handlers are looked up.
 */
#include "engine/ui/PointerTrigger.h"

namespace engine {

unsigned PointerTrigger::pointerEvents() const {
    unsigned events = 0;
    auto take = [&](const Event<PointerEventData&>& e, unsigned kind) {
        if (!e.empty()) events |= kind;
    };
    take(pointerEnter, Enter);
    take(pointerExit, Exit);
    take(pointerDown, Down);
    take(pointerUp, Up);
    take(pointerClick, Click);
    take(beginDrag, BeginDrag);
    take(drag, Drag);
    take(endDrag, EndDrag);
    return events;
}

}  // namespace engine
