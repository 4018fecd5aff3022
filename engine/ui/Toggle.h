#pragma once
// An on/off switch: a click or submit flips it; its graphic (the check mark) is shown while it is on.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    // A template's state is no change anyone is told about.
    ENGINE_REFLECT_DERIVED(Toggle, Selectable, graphic, (isOn, setIsOnWithoutNotify))

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;
    void onEnable() override;

private:
    void set(bool on, bool notify);
    void flip();

    bool isOn_ = true;
};

}  // namespace engine
