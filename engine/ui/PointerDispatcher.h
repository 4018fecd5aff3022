#pragma once
// Follows each pointer from press to release and routes its events: enter and exit to the objects it moves
// over and out of (with their parents up to the ones it stays inside), down, up and click to the widget that
// took the press, and drags to the nearest drag handler once the pointer moved past the drag threshold. A
// drag that starts on a widget pressed by the same pointer takes over: the widget gets its up at once and no
// click. Each pointer id keeps its own record, so two fingers never mix.

#include <functional>
#include <map>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class PointerDispatcher {
public:
    // hitTest gives the object under a screen point (or nullptr); select is told what a press selects (the
    // object of the nearest selectable, or nullptr).
    using HitTest = std::function<GameObject*(Vector2)>;
    using SelectOnPress = std::function<void(GameObject* pressed)>;

    PointerDispatcher(HitTest hitTest, SelectOnPress selectOnPress);

    float dragThreshold = 10.0f;  // pixels

    void down(int pointerId, Vector2 position);
    void move(int pointerId, Vector2 position);
    void up(int pointerId, Vector2 position);
    // The pointer is gone (a lifted finger): exits, and its record is dropped.
    void leave(int pointerId);
    void scroll(int pointerId, Vector2 position, Vector2 notches);

    // The record of a pointer, or nullptr when it is not known.
    const PointerEventData* pointer(int pointerId) const;

    // The nearest object from `from` upward with an enabled handler taking the event, or nullptr.
    static GameObject* handlerFor(GameObject* from, unsigned event);
    // Delivers an event to every enabled handler of it on one object.
    static void send(GameObject* target, unsigned event, PointerEventData& data);

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> clickTarget;
    };

    Pointer& record(int pointerId, Vector2 position);
    void hover(PointerEventData& data, GameObject* over);

    HitTest hitTest_;
    SelectOnPress selectOnPress_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
