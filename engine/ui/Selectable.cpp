/*
 * Gives a widget its hover, press and selection state and moves the selection between widgets. An
 * enabled widget is registered with the event system, which holds the one selection and the list
 * that findSelectable() searches. A move goes through onMove(), which selects the widget found, if
 * there is one. Disabling clears the pointer state and gives up the selection before the widget
 * leaves that list.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 unitVector(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return Vector2::left();
    case MoveDirection::Up: return Vector2::up();
    case MoveDirection::Right: return Vector2::right();
    case MoveDirection::Down: return Vector2::down();
    }
    // For a value outside the enum the zero vector makes each dot product 0, so the search finds
    // nothing.
    return Vector2::zero();
}

bool horizontal(MoveDirection d) { return d == MoveDirection::Left || d == MoveDirection::Right; }

}  // namespace

EventSystem& Selectable::eventSystem() const { return runtime().system<EventSystem>(); }

RectTransform* Selectable::rectTransform() const { return getComponent<RectTransform>(); }

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Only an enabled widget of an active object can be the selection (and has an event system to ask).
    if (!interactable_ && isActiveAndEnabled() && isSelected()) eventSystem().setSelected(nullptr);
}

// Both the widget's own flag and the canvas groups must allow it, so setInteractable(true) alone
// may not be enough.
bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableOf(gameObject()); }

bool Selectable::isSelected() const { return eventSystem().selected() == this; }

void Selectable::select() { eventSystem().setSelected(this); }

// Explicit mode returns the linked widget as it is, without asking whether it is interactable, and
// null for an empty link. Horizontal and Vertical refuse moves across their axis and otherwise
// search by position like Automatic.
Selectable* Selectable::findSelectable(MoveDirection direction) const {
    switch (navigation.mode) {
    case Navigation::Mode::None: return nullptr;
    case Navigation::Mode::Explicit:
        switch (direction) {
        case MoveDirection::Left: return navigation.selectOnLeft.get();
        case MoveDirection::Up: return navigation.selectOnUp.get();
        case MoveDirection::Right: return navigation.selectOnRight.get();
        case MoveDirection::Down: return navigation.selectOnDown.get();
        }
        return nullptr;
    case Navigation::Mode::Horizontal:
        if (!horizontal(direction)) return nullptr;
        break;
    case Navigation::Mode::Vertical:
        if (horizontal(direction)) return nullptr;
        break;
    case Navigation::Mode::Automatic: break;
    }
    RectTransform* own = rectTransform();
    if (!own) return nullptr;
    // From the edge of this widget facing the move, the best candidate lies far along the direction and
    // close by: the largest dot(direction, offset) / |offset|^2.
    Vector2 dir = unitVector(direction);
    Rect r = own->screenRect();
    // The middle of the facing edge: for a widget of 100 by 40 centred at (0, 0), a move right
    // starts at (50, 0).
    Vector2 from = r.center() + Vector2::scale(dir, r.size() / 2.0f);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : eventSystem().selectables()) {
        // A widget whose mode is None can neither be left by a move nor reached by this search.
        if (other == this || !other->isInteractable() || other->navigation.mode == Navigation::Mode::None) continue;
        RectTransform* rect = other->rectTransform();
        if (!rect) continue;
        Vector2 offset = rect->screenRect().center() - from;
        float along = Vector2::dot(dir, offset);
        // Drops what lies behind or exactly beside the edge, and also a zero offset, which would
        // make the division below 0 / 0.
        if (along <= 0.0f) continue;
        // An offset of (100, 0) to the right scores 100 / 10000 = 0.01, while (50, 100) is nearer
        // along the axis but scores only 50 / 12500 = 0.004. On a tie the widget listed first
        // stays.
        float score = along / offset.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::onMove(MoveDirection direction) {
    if (Selectable* next = findSelectable(direction)) next->select();
}

void Selectable::onPointerEnter(PointerEventData&) { hovered_ = true; }

void Selectable::onPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    // A press also selects, except in mode None, where the selection stays where it was.
    if (navigation.mode != Navigation::Mode::None) select();
}

// Not tied to isInteractable(), so a widget switched off during a press still lets go.
void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::onEnable() { eventSystem().addSelectable(*this); }

void Selectable::onDisable() {
    // Reset here so that a widget disabled under the pointer does not come back pressed or
    // hovered.
    pressed_ = false;
    hovered_ = false;
    EventSystem& events = eventSystem();
    if (events.selected() == this) events.setSelected(nullptr);
    events.removeSelectable(*this);
}

}  // namespace engine
