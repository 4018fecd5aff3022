/*
 * Fills one chat cell from the window's live history and handles the touches on it.
 * ScrollCellIndex copies the line at an index into the cell and chooses the plain or the linked
 * label; the reply and tap handlers then work from that copy. Pointer events set the held state,
 * and the physics step turns it into progress and at last the reply button.
 */
#include "frontend/chat/ChatMessage.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "frontend/chat/ChatText.h"
#include "frontend/chat/ShatControler.h"
#include "frontend/menu/Menu.h"
#include "frontend/workshop/WorkshopLoad.h"

namespace frontend {
namespace {

constexpr float kLineMargin = 17.0f;
constexpr float kPressStep = 0.03f;

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

void ChatMessage::awake() {
    onMessage("ScrollCellIndex", [this](const std::any& index) { ScrollCellIndex(std::any_cast<int>(index)); });
    onMessage("AnswerMesage", [this](const std::any&) { AnswerMesage(); });
    onMessage("CloseTargetMesage", [this](const std::any&) { CloseTargetMesage(); });
    onMessage("OpenURL", [this](const std::any&) { OpenURL(); });
}

std::optional<std::int32_t> ChatMessage::LinkPese(std::string_view code) {
    std::string digits;
    for (char c : code)
        if (c >= '0' && c <= '9') digits += c;
    // No digits and a number beyond the range both give an absent result, never 0, so the caller
    // can leave the line unlinked.
    if (digits.empty()) return std::nullopt;
    return engine::text::parseInt(digits);
}

void ChatMessage::ScrollCellIndex(int index) {
    ShatControler* window = ShatControler::shatControler.get();
    if (!window || index < 0 || index >= static_cast<int>(window->poolMessage->PackData.size())) return;
    const ShatControler::PackData& line = window->poolMessage->PackData[static_cast<std::size_t>(index)];
    // The cell may have shown a linked line before, so the old pack id is cleared before the new
    // line is examined.
    link = -1;
    std::string shownText = line.Text;
    if (const std::optional<std::string> code = ChatText::shareCode(line.Text)) {
        if (const std::optional<std::int32_t> pack = LinkPese(*code)) {
            link = *pack;
            shownText = ChatText::linked(line.Text, *code, link);
        }
    }
    Name = line.SenderName;
    // The line is kept as received, without the link mark-up, so that a reply quotes the sender's
    // text.
    Message = line.Text;
    engine::Text* plain = MessageText.get();
    engine::Text* rich = MessageRichText.get();
    engine::Text* label = link == -1 ? plain : rich;
    if (plain) plain->gameObject().setActive(link == -1);
    if (rich) rich->gameObject().setActive(link != -1);
    if (!label) return;
    label->text = ChatText::cell(line.SenderName, shownText);
    // The height is measured after the text is set, since it depends on that text.
    if (engine::LayoutElement* layout = Layout.get()) layout->preferredHeight = label->preferredHeight() + kLineMargin;
}

void ChatMessage::AnswerMesage() {
    CloseTargetMesage();
    ShatControler* window = ShatControler::shatControler.get();
    if (!window) return;
    window->AnswerName = Name;
    window->AnswerMessage = ChatText::answered(Message);
    if (engine::GameObject* bar = window->AnswerUI.get()) bar->setActive(true);
    if (engine::Text* label = window->AnswerText.get()) label->text = Name;
}

void ChatMessage::CloseTargetMesage() {
    if (engine::GameObject* button = TargetMesage.get()) button->setActive(false);
}

void ChatMessage::OpenURL() { engine::Log::info(std::to_string(link)); }

void ChatMessage::fixedUpdate() {
    if (!PointerDown) return;
    // At 0.03 a step, 33 steps reach about 0.99 and the 34th passes 1; the button shows on the
    // step after that.
    if (Amount < 1) {
        Amount += kPressStep;
        if (engine::Image* fill = TargetFillAmount.get()) fill->setFillAmount(Amount);
        return;
    }
    if (engine::GameObject* button = TargetMesage.get()) button->setActive(true);
}

void ChatMessage::onPointerDown(engine::PointerEventData&) { PointerDown = true; }

void ChatMessage::onPointerUp(engine::PointerEventData&) {
    PointerDown = false;
    // Letting go early starts the next press from zero. A reply button that already shows stays
    // until CloseTargetMesage hides it.
    Amount = 0;
    if (engine::Image* fill = TargetFillAmount.get()) fill->setFillAmount(0);
}

void ChatMessage::onPointerClick(engine::PointerEventData& event) {
    engine::Text* rich = MessageRichText.get();
    // The visible reply button blocks the tap, so the release that ends a long press does not open
    // the pack as well.
    if (shown(TargetMesage) || !rich || !rich->gameObject().activeSelf()) return;
    if (!rich->findLinkAt(event.position)) return;
    // Only the cell's own pack id goes to the back end: a link a sender wrote into the line is never followed.
    if (link < 0) return;
    if (WorkshopLoad* workshop = WorkshopLoad::APIworkshopLoad.get()) workshop->workshopLoadShat(std::to_string(link));
    if (Menu* menu = Menu::_Menu.get()) menu->OpenUI(menu->Workshop.get());
}

}  // namespace frontend
