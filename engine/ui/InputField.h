#pragma once
// A text entry box. Selecting it (by a press or by navigation and submit) starts editing; while editing, the
// event system hands it typed text, backspace and return. Text is cut to characterLimit code points (0: no
// limit), whether typed or set. onValueChanged follows every change; onEndEdit is raised when editing stops
// (return in a single-line field, escape, or losing the selection). The caret stays at the end.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    LineType lineType = LineType::SingleLine;
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    int characterLimit() const { return characterLimit_; }
    // Cuts the current text to the new limit (notifying when it shortens it); negative counts as 0.
    void setCharacterLimit(int limit);

    // The limit comes before the text, which it cuts.
    ENGINE_REFLECT_DERIVED(InputField, Selectable, lineType, textComponent, placeholder,
                           (characterLimit, setCharacterLimit), (text, setTextWithoutNotify))

    bool isFocused() const { return focused_; }
    void activateInputField();
    // Stops editing and raises onEndEdit; does nothing when not editing.
    void deactivateInputField();

    // Typed text while editing: inserted at the end without control characters (a new line only in a
    // multi-line field), as far as the limit allows.
    void processTyping(std::string_view typed);
    void backspace();
    // The return key: a new line in a multi-line field, else the end of editing.
    void pressReturn();

    void onSelect() override { activateInputField(); }
    void onDeselect() override { deactivateInputField(); }
    void onSubmit() override { activateInputField(); }
    void onEnable() override;
    void onDisable() override;

private:
    void set(std::string text, bool notify);
    void refreshShown();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
