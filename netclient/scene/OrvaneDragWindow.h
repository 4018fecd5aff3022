#pragma once
// Drags a panel with the pointer: the panel keeps the offset it had from the press.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace netclient {

class OrvaneDragWindow : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Ref<engine::RectTransform> MainObj;  // the dragged panel
    engine::Vector2 offset;                      // the panel's position less the press position

    ENGINE_REFLECT(OrvaneDragWindow, MainObj)

    unsigned pointerEvents() const override { return BeginDrag | Drag; }
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
};

}  // namespace netclient
