#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/CursorLock.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr float kStickPress = 0.5f;
// Frame times summed in floats drift by a few ulps; a repeat due within this is taken as due.
constexpr float kTimeTolerance = 1e-4f;

// Drops dead entries first, then appends the item unless it is listed already. A repeated add
// keeps the old position, which matters because canvas order breaks ties in rootCanvases().
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

template <class T>
void removeFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

EventSystem& EventSystem::current() { return Runtime::current().system<EventSystem>(); }

EventSystem::EventSystem()
    : pointers_(
          [this](Vector2 p) {
              Graphic* hit = raycast(p);
              return hit ? &hit->gameObject() : nullptr;
          },
          [this](GameObject* pressed) { selectOnPress(pressed); }) {}

// Lists the usable root canvases from bottom to top. Canvases A, B and C added in that order with
// sorting orders 0, 5 and 0 come out as A, C, B.
std::vector<Canvas*> EventSystem::rootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& entry : canvases_)
        if (Canvas* canvas = entry.get(); canvas && canvas->isActiveAndEnabled() && canvas->isRoot())
            roots.push_back(canvas);
    // Higher sorting orders lie on top; among equals, the canvas enabled later does.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

// Walks canvases and their graphics backwards, from topmost to bottommost, so the first graphic
// that accepts the point is the visible one.
Graphic* EventSystem::raycast(Vector2 screenPoint) const {
    std::vector<Canvas*> roots = rootCanvases();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        // Later in the hierarchy is drawn later, so on top.
        std::vector<Graphic*> graphics = (*root)->gameObject().getComponentsInChildren<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycast(screenPoint)) return *g;
    }
    return nullptr;
}

// A selection that is inactive or disabled reads as none, yet selected_ keeps it, so it counts
// again once it is re-enabled.
Selectable* EventSystem::selected() const {
    Selectable* s = selected_.get();
    return s && s->isActiveAndEnabled() ? s : nullptr;
}

// selected_ is replaced before any handler runs, so a handler that calls setSelected works from
// the new value. The comparison uses selected_ and not selected(), so a widget that went inactive
// while selected still gets onDeselect when it is replaced.
void EventSystem::setSelected(Selectable* selectable) {
    Selectable* old = selected_.get();
    if (old == selectable) return;
    selected_ = selectable;
    if (old) Runtime::guard([&] { old->onDeselect(); });
    // The old selection's handler may have moved the selection on.
    if (selectable && selected_.get() == selectable) Runtime::guard([&] { selectable->onSelect(); });
}

void EventSystem::selectOnPress(GameObject* pressed) {
    // Pressing anything but the selected widget (or a part of it) drops the selection; a selectable that
    // takes the press selects itself.
    Selectable* current = selected();
    // The nearest active selectable at or above the pressed object decides. A press on a label
    // inside the selected button therefore keeps the selection, while a press on empty space
    // passes null and falls through to the clearing below.
    for (Transform* t = pressed ? &pressed->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject().getComponent<Selectable>(); s && s->isActiveAndEnabled()) {
            if (s != current) setSelected(nullptr);
            return;
        }
    setSelected(nullptr);
}

void EventSystem::navigate(MoveDirection direction) {
    if (Selectable* s = selected()) Runtime::guard([&] { s->onMove(direction); });
}

void EventSystem::submit() {
    if (Selectable* s = selected()) Runtime::guard([&] { s->onSubmit(); });
}

void EventSystem::addCanvas(Canvas& canvas) { addOnce(canvases_, canvas); }

void EventSystem::removeCanvas(Canvas& canvas) { removeFrom(canvases_, canvas); }

void EventSystem::addSelectable(Selectable& selectable) { addOnce(selectables_, selectable); }

void EventSystem::removeSelectable(Selectable& selectable) { removeFrom(selectables_, selectable); }

std::vector<Selectable*> EventSystem::selectables() const {
    std::vector<Selectable*> out;
    for (const Ref<Selectable>& r : selectables_)
        if (Selectable* s = r.get(); s && s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

void EventSystem::frameStart(Runtime& runtime) {
    const InputSystem& input = runtime.system<InputSystem>();
    // Found, not made: a system made here, while the runtime walks its systems, would move them under its feet.
    const CursorLock* lock = runtime.findSystem<CursorLock>();
    feedPointers(input, !(lock && lock->locked()));
    feedKeys(input, runtime.clock().unscaledTime());
}

void EventSystem::feedPointers(const InputSystem& input, bool mousePoints) {
    constexpr int mouse = PointerEventData::kMousePointerId;
    Vector2 at = input.mousePosition();
    bool pressed = input.getKeyDown("mouse left");
    bool released = input.getKeyUp("mouse left");
    // The mouse only counts once it moved or clicked: a touch screen leaves it at the origin.
    if (!(input.mouseDelta() == Vector2::zero()) || pressed || released) mouseSeen_ = true;
    // A locked mouse only looks about: its buttons act in the world (a shot), not on what lies under its last place.
    if (mouseSeen_ && mousePoints) {
        pointerMove(mouse, at);
        if (pressed) pointerDown(mouse, at);
        if (released) pointerUp(mouse, at);
        if (!(input.mouseScrollDelta() == Vector2::zero())) scroll(at, input.mouseScrollDelta());
    }
    for (const Touch& touch : input.touches()) {
        switch (touch.phase) {
        case TouchPhase::Began: pointerDown(touch.fingerId, touch.position); break;
        case TouchPhase::Moved: pointerMove(touch.fingerId, touch.position); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            pointerUp(touch.fingerId, touch.position);
            pointerLeave(touch.fingerId);
            break;
        }
    }
}

void EventSystem::feedKeys(const InputSystem& input, float now) {
    Selectable* current = selected();
    // A focused input field takes the keyboard for itself: return and the arrow keys neither
    // submit nor navigate while it has focus.
    if (auto* field = dynamic_cast<InputField*>(current); field && field->isFocused()) {
        field->processTyping(input.inputString());
        if (input.getKeyDown("backspace")) field->backspace();
        if (input.getKeyDown("return")) field->pressReturn();
        if (input.getKeyDown("escape")) field->deactivateInputField();
        // Forgetting the held direction makes an arrow still down after editing count as a new
        // press, with the full delay before it repeats.
        moveHeld_ = false;
        return;
    }
    if (input.getKeyDown("return") || input.getKeyDown("gamepad south")) submit();

    auto held = [&](const char* key, const char* pad) { return input.getKey(key) || input.getKey(pad) ? 1.0f : 0.0f; };
    Vector2 stick = input.controlVector("gamepad left stick");
    // Opposite keys cancel to 0, which leaves that axis open to the stick.
    float x = held("right", "gamepad dpad right") - held("left", "gamepad dpad left");
    float y = held("up", "gamepad dpad up") - held("down", "gamepad dpad down");
    // The stick only fills an axis the keys left at zero. A tilt of 0.4 is ignored, while 0.6
    // passes with its own size and so loses to a key's 1.0 on the other axis.
    if (x == 0.0f && std::fabs(stick.x) >= kStickPress) x = stick.x;
    if (y == 0.0f && std::fabs(stick.y) >= kStickPress) y = stick.y;
    if (x == 0.0f && y == 0.0f) {
        moveHeld_ = false;
        return;
    }
    // A tie goes to the vertical axis: right and up held together compare 1 with 1 and give Up.
    MoveDirection direction = std::fabs(x) > std::fabs(y) ? (x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                                          : (y > 0 ? MoveDirection::Up : MoveDirection::Down);
    // A new direction passes at once; the same one waits for its due time. With a repeat due at
    // 2.0, a frame at 1.99995 already fires, because the tolerance lifts it to 2.00005.
    if (moveHeld_ && direction == heldDirection_ && now + kTimeTolerance < nextRepeat_) return;
    // Must read moveHeld_ and heldDirection_ before they are updated below: the first move of a
    // hold sets the longer-term wait kRepeatDelay, later ones kRepeatPeriod. The wait counts from
    // this frame, so a slow frame does not cause a burst of catch-up moves.
    nextRepeat_ = now + (moveHeld_ && direction == heldDirection_ ? kRepeatPeriod : kRepeatDelay);
    moveHeld_ = true;
    heldDirection_ = direction;
    navigate(direction);
}

}  // namespace engine
