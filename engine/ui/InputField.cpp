/*
 * Keeps the text, the editing state and the two shown graphics in step. Typing, backspace, the
 * setters and a new limit all pass through set(), which cuts, compares, stores, refreshes and only
 * then notifies. Typing and backspace are ignored unless activateInputField() has started editing.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/text/Utf8.h"

namespace engine {

void InputField::set(std::string text, bool notify) {
    if (characterLimit_ > 0)
        text.resize(engine::text::firstCodePoints(text, static_cast<std::size_t>(characterLimit_)).size());
    // Compared after the cut, so typing "x" onto "hello" with a limit of 5 changes nothing and
    // raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    refreshShown();
    if (notify) Runtime::guard([&] { onValueChanged.raise(text_); });
}

void InputField::setText(std::string_view text) { set(std::string(text), true); }

void InputField::setTextWithoutNotify(std::string_view text) { set(std::string(text), false); }

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    set(text_, true);
}

void InputField::refreshShown() {
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (isActiveAndEnabled() && isInteractable()) focused_ = true;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends editing again returns early instead of
    // raising onEndEdit twice.
    focused_ = false;
    Runtime::guard([&] { onEndEdit.raise(text_); });
}

void InputField::processTyping(std::string_view typed) {
    if (!focused_ || typed.empty()) return;
    std::string next = text_;
    for (std::size_t at = 0; at < typed.size();) {
        char32_t cp = engine::text::nextCodePoint(typed, at);
        bool newline = cp == '\n' && lineType == LineType::MultiLineNewline;
        // Skipping is enough here, since nextCodePoint has already moved the position on. Tabs are
        // dropped too, being below 0x20.
        if ((cp < 0x20 || cp == 0x7F) && !newline) continue;
        engine::text::appendCodePoint(next, cp);
    }
    set(std::move(next), true);
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    std::string next = text_;
    engine::text::popLastCodePoint(next);
    set(std::move(next), true);
}

void InputField::pressReturn() {
    if (!focused_) return;
    if (lineType == LineType::MultiLineNewline)
        processTyping("\n");
    else
        deactivateInputField();
}

void InputField::onEnable() {
    Selectable::onEnable();
    refreshShown();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

}  // namespace engine
