#pragma once
// Binds pointer events of an object to game methods without a handler class of their own (the fly buttons
// held and released, a crouch button). It takes only the kinds of event that have subscribers, so a drag over
// it still reaches a list around it unless something listens to drags here.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class PointerTrigger : public Behaviour, public PointerHandler {
public:
    Event<PointerEventData&> pointerEnter;
    Event<PointerEventData&> pointerExit;
    Event<PointerEventData&> pointerDown;
    Event<PointerEventData&> pointerUp;
    Event<PointerEventData&> pointerClick;
    Event<PointerEventData&> beginDrag;
    Event<PointerEventData&> drag;
    Event<PointerEventData&> endDrag;

    // The events are bound by code.
    ENGINE_REFLECT(PointerTrigger)

    unsigned pointerEvents() const override;
    void onPointerEnter(PointerEventData& event) override { pointerEnter.raise(event); }
    void onPointerExit(PointerEventData& event) override { pointerExit.raise(event); }
    void onPointerDown(PointerEventData& event) override { pointerDown.raise(event); }
    void onPointerUp(PointerEventData& event) override { pointerUp.raise(event); }
    void onPointerClick(PointerEventData& event) override { pointerClick.raise(event); }
    void onBeginDrag(PointerEventData& event) override { beginDrag.raise(event); }
    void onDrag(PointerEventData& event) override { drag.raise(event); }
    void onEndDrag(PointerEventData& event) override { endDrag.raise(event); }
};

}  // namespace engine
