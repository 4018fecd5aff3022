#pragma once
// The runtime's interface events. At the start of each frame (after the input system) it turns the mouse's
// left button and every touch into pointer events for the widgets under them, moves keyboard and gamepad
// focus between selectables (arrow keys, d-pad, left stick, with repeat while held), submits with return or
// the gamepad's south button, and hands typing to a focused input field. It also knows the screen size the
// canvases cover. Tests may call the pointer and focus operations directly.

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

class Canvas;
class Graphic;
class InputSystem;
class Selectable;

class EventSystem : public FrameSystem {
public:
    static constexpr float kRepeatDelay = 0.5f;  // seconds before a held direction repeats
    static constexpr float kRepeatPeriod = 0.1f;

    // The event system of the current runtime.
    static EventSystem& current();

    EventSystem();

    int order() const override { return -900; }
    void frameStart(Runtime& runtime) override;

    // Pixels; 1920 x 1080 until the application sets it.
    Vector2 screenSize() const { return screenSize_; }
    void setScreenSize(Vector2 size) { screenSize_ = size; }
    float dragThreshold() const { return pointers_.dragThreshold; }
    void setDragThreshold(float pixels) { pointers_.dragThreshold = pixels; }

    // The topmost graphic at a screen point that takes pointer hits (root canvases by sorting order, then
    // drawing order), or nullptr.
    Graphic* raycast(Vector2 screenPoint) const;

    // Pointer events by id (kMousePointerId for the mouse); see PointerDispatcher.
    void pointerDown(int pointerId, Vector2 position) { pointers_.down(pointerId, position); }
    void pointerMove(int pointerId, Vector2 position) { pointers_.move(pointerId, position); }
    void pointerUp(int pointerId, Vector2 position) { pointers_.up(pointerId, position); }
    void pointerLeave(int pointerId) { pointers_.leave(pointerId); }
    void scroll(Vector2 position, Vector2 notches) {
        pointers_.scroll(PointerEventData::kMousePointerId, position, notches);
    }
    const PointerEventData* pointer(int pointerId) const { return pointers_.pointer(pointerId); }

    Selectable* selected() const;
    // Moves the selection (nullptr: none), deselecting the old one first.
    void setSelected(Selectable* selectable);
    // A focus move or submit for the selection, as the keys and buttons give them.
    void navigate(MoveDirection direction);
    void submit();

    // The enabled root canvases in the order they are drawn: lower sorting orders first, among equals the
    // one enabled first.
    std::vector<Canvas*> rootCanvases() const;

    // Canvases and selectables register while enabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addSelectable(Selectable& selectable);
    void removeSelectable(Selectable& selectable);
    // The live enabled selectables in the order they were enabled.
    std::vector<Selectable*> selectables() const;

private:
    void feedPointers(const InputSystem& input, bool mousePoints);
    void feedKeys(const InputSystem& input, float now);
    void selectOnPress(GameObject* pressed);

    Vector2 screenSize_{1920.0f, 1080.0f};
    PointerDispatcher pointers_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    Ref<Selectable> selected_;
    bool mouseSeen_ = false;
    bool moveHeld_ = false;
    MoveDirection heldDirection_ = MoveDirection::Up;
    float nextRepeat_ = 0.0f;
};

}  // namespace engine
