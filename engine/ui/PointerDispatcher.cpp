/*
 * Turns pointer positions into handler calls. Down, move and scroll first update the pointer's
 * record, then hit-test and settle enter and exit before they deliver their own event. A press
 * stores its press, click and drag targets in that record, and later moves and the release work
 * from them, so a drag goes on after the pointer has left the widget. A release counts only after
 * a press with the same id, and leaving finishes an open press before the record is dropped.
 */
#include "engine/ui/PointerDispatcher.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Target {
    Component* component;
    PointerHandler* handler;
};

// Gathers the handlers into a list before any is called, so a handler that adds or removes
// components does not disturb the loop in send. A component that is not a Behaviour has no enabled
// state to check and only needs to be alive.
std::vector<Target> handlersOn(GameObject& object, unsigned event) {
    std::vector<Target> out;
    if (!object.activeInHierarchy()) return out;
    for (const auto& c : object.components()) {
        if (!c->isAlive()) continue;
        // A cast across to a second base: handlers inherit PointerHandler beside their component
        // class.
        auto* handler = dynamic_cast<PointerHandler*>(c.get());
        if (!handler || !(handler->pointerEvents() & event)) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        out.push_back({c.get(), handler});
    }
    return out;
}

void call(PointerHandler& h, unsigned event, PointerEventData& data) {
    switch (event) {
    case PointerHandler::Enter: h.onPointerEnter(data); break;
    case PointerHandler::Exit: h.onPointerExit(data); break;
    case PointerHandler::Down: h.onPointerDown(data); break;
    case PointerHandler::Up: h.onPointerUp(data); break;
    case PointerHandler::Click: h.onPointerClick(data); break;
    case PointerHandler::BeginDrag: h.onBeginDrag(data); break;
    case PointerHandler::Drag: h.onDrag(data); break;
    case PointerHandler::EndDrag: h.onEndDrag(data); break;
    case PointerHandler::Scroll: h.onScroll(data); break;
    default: break;
    }
}

// The object and its parents, nearest first.
std::vector<GameObject*> chainOf(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

bool contains(const std::vector<GameObject*>& chain, GameObject* object) {
    for (GameObject* o : chain)
        if (o == object) return true;
    return false;
}

}  // namespace

PointerDispatcher::PointerDispatcher(HitTest hitTest, SelectOnPress selectOnPress)
    : hitTest_(std::move(hitTest)), selectOnPress_(std::move(selectOnPress)) {}

GameObject* PointerDispatcher::handlerFor(GameObject* from, unsigned event) {
    for (GameObject* object : chainOf(from))
        if (object->isAlive() && !handlersOn(*object, event).empty()) return object;
    return nullptr;
}

void PointerDispatcher::send(GameObject* target, unsigned event, PointerEventData& data) {
    if (!target || !target->isAlive()) return;
    for (const Target& t : handlersOn(*target, event)) {
        // A handler before this one may have destroyed or disabled it.
        if (!t.component->isAlive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(t.component); b && !b->isActiveAndEnabled()) continue;
        Runtime::guard([&] { call(*t.handler, event, data); });
    }
}

const PointerEventData* PointerDispatcher::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

PointerDispatcher::Pointer& PointerDispatcher::record(int pointerId, Vector2 position) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    // A new record starts at the given position, so its first delta is zero and not a jump from
    // the origin.
    if (added) {
        it->second.data.pointerId = pointerId;
        it->second.data.position = position;
    }
    PointerEventData& data = it->second.data;
    data.delta = position - data.position;
    data.position = position;
    return it->second;
}

// Tells only the parts of the two parent chains that differ. Moving from an icon to a label in the
// same button, the icon gets an exit and the label an enter; the button is in both chains and
// hears nothing.
void PointerDispatcher::hover(PointerEventData& data, GameObject* over) {
    GameObject* old = data.pointerEnter.get();
    if (old == over) return;
    std::vector<GameObject*> oldChain = chainOf(old);
    std::vector<GameObject*> newChain = chainOf(over);
    // Set before the events go out, so exit handlers already see the new object in pointerEnter.
    data.pointerEnter = over;
    for (GameObject* o : oldChain) {
        if (contains(newChain, o)) break;
        send(o, PointerHandler::Exit, data);
    }
    for (GameObject* o : newChain) {
        if (contains(oldChain, o)) break;
        send(o, PointerHandler::Enter, data);
    }
}

void PointerDispatcher::down(int pointerId, Vector2 position) {
    Pointer& p = record(pointerId, position);
    PointerEventData& data = p.data;
    // A second down without an up only updates position and delta; the targets of the first press
    // stay.
    if (data.pressed) return;
    GameObject* over = hitTest_(position);
    hover(data, over);
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.delta = {};
    selectOnPress_(over);
    GameObject* press = handlerFor(over, PointerHandler::Down);
    send(press, PointerHandler::Down, data);
    // Looked up after the down event, so whatever its handlers enabled or disabled counts.
    p.clickTarget = handlerFor(over, PointerHandler::Click);
    // An object that takes clicks but not downs still counts as pressed, so a drag starting in a
    // list around it can cancel its click.
    data.pointerPress = press ? press : p.clickTarget.get();
    GameObject* drag = handlerFor(over, PointerHandler::Drag);
    data.pointerDrag = drag;
    if (drag)
        for (const Target& t : handlersOn(*drag, PointerHandler::Drag))
            Runtime::guard([&] { t.handler->onInitializePotentialDrag(data); });
}

void PointerDispatcher::move(int pointerId, Vector2 position) {
    Pointer& p = record(pointerId, position);
    PointerEventData& data = p.data;
    hover(data, hitTest_(position));
    GameObject* drag = data.pointerDrag.get();
    if (!data.pressed || !drag) return;
    if (!data.dragging) {
        Vector2 travel = position - data.pressPosition;
        // Squared lengths avoid a square root. With a threshold of 10, a travel of (6, 8) gives
        // 100, which is not below 100, so the drag begins.
        if (data.useDragThreshold && travel.sqrMagnitude() < dragThreshold * dragThreshold) return;
        send(drag, PointerHandler::BeginDrag, data);
        data.dragging = true;
        // The drag belongs to another object, so the press ends now. Clearing the targets keeps
        // the release from sending this widget a second up or a click.
        if (GameObject* press = data.pointerPress.get(); press && press != drag) {
            send(press, PointerHandler::Up, data);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            p.clickTarget = nullptr;
        }
    }
    // The move that begins a drag also delivers its first drag event.
    send(drag, PointerHandler::Drag, data);
}

void PointerDispatcher::up(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.data.pressed) return;
    // A release at a new spot is handled as a move first, so hover is current and a drag may still
    // begin here, to be ended below.
    if (!(position == it->second.data.position)) move(pointerId, position);
    Pointer& p = it->second;
    PointerEventData& data = p.data;
    send(data.pointerPress.get(), PointerHandler::Up, data);
    // Compares the click handlers, not the graphics hit: press and release over different children
    // of one button still click it.
    GameObject* clickNow = handlerFor(hitTest_(position), PointerHandler::Click);
    if (data.eligibleForClick && clickNow && clickNow == p.clickTarget.get())
        send(clickNow, PointerHandler::Click, data);
    if (data.dragging) send(data.pointerDrag.get(), PointerHandler::EndDrag, data);
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    p.clickTarget = nullptr;
}

void PointerDispatcher::leave(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Passing the recorded position means the release adds no extra move.
    if (it->second.data.pressed) up(pointerId, it->second.data.position);
    hover(it->second.data, nullptr);
    pointers_.erase(pointerId);
}

void PointerDispatcher::scroll(int pointerId, Vector2 position, Vector2 notches) {
    Pointer& p = record(pointerId, position);
    GameObject* over = hitTest_(position);
    hover(p.data, over);
    p.data.scrollDelta = notches;
    send(handlerFor(over, PointerHandler::Scroll), PointerHandler::Scroll, p.data);
    // Reset so that later events of this pointer do not carry an old scroll.
    p.data.scrollDelta = {};
}

}  // namespace engine
