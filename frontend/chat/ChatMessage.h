#pragma once
// One cell of the chat's list: the sender and the line, on a plain label or, when the line holds a share code, on
// a rich-text label whose link opens that pack in the workshop. Held down, it fills its progress image and then
// shows its reply button.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace frontend {

class ChatMessage : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Ref<engine::LayoutElement> Layout;
    std::string Name;                           // the sender of the line shown
    std::string Message;                        // the line shown
    engine::Ref<engine::Text> MessageText;      // the plain label
    engine::Ref<engine::Text> MessageRichText;  // the label with the link
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> TargetFillAmount;   // the long press's progress
    std::int32_t link = -1;                        // the linked pack id; -1 for none
    engine::Ref<engine::GameObject> TargetMesage;  // the reply button
    float Amount = 0.0f;                           // the long press's progress, 0 to 1
    bool PointerDown = false;

    ENGINE_REFLECT(ChatMessage, Layout, MessageText, MessageRichText, avatar, TargetFillAmount, TargetMesage)

    // Takes "ScrollCellIndex" from the chat's list, and "AnswerMesage", "CloseTargetMesage" and "OpenURL" from its
    // controls.
    void awake() override;
    // Shows line index of the chat's live history; an index beyond its lines shows nothing.
    void ScrollCellIndex(int index);
    // Every decimal digit of the share code, joined in order, as a 32-bit int; absent without digits or beyond
    // the range.
    static std::optional<std::int32_t> LinkPese(std::string_view code);

    // Makes this line the one replied to and shows the window's reply bar.
    void AnswerMesage();
    void CloseTargetMesage();
    // Writes the linked pack id to the log.
    void OpenURL();

    // While held, the progress grows by 0.03 each physics step; once full, the reply button shows.
    void fixedUpdate() override;

    unsigned pointerEvents() const override { return Down | Up | Click; }
    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    // A tap on the link, while the reply button is hidden, opens the linked pack in the workshop.
    void onPointerClick(engine::PointerEventData& event) override;
};

}  // namespace frontend
