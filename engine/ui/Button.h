#pragma once
// Raises onClick for a click (press and release on it) or a submit while it is interactable.

#include "engine/core/Event.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;

    ENGINE_REFLECT_DERIVED(Button, Selectable)

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;

private:
    void press();
};

}  // namespace engine
