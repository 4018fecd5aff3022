/*
 * Drives a text field both through scripted keyboard input and by direct calls, and checks its
 * text, focus, hint and notifications. The fixture wires a field to a text component and a
 * placeholder, and records each value change and finished edit, so a test can compare the whole
 * sequence of callbacks. Scripted input takes effect at the next step, while pointer calls and
 * field methods act at once.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::InputField;
using uitest::UiTest;

class InputFieldTest : public UiTest {
protected:
    // Members are initialised in declaration order: the box has to come first, because the text
    // and hint are placed under it and the field is added to it.
    engine::GameObject& box = panel("name", {0, 0, 300, 40});
    engine::Text& shown = place("text", {0, 0, 300, 40}, &box).addComponent<engine::Text>();
    engine::Image& hint = panel("hint", {0, 0, 300, 40}, &box).getComponent<engine::Image>()[0];
    InputField& field = box.addComponent<InputField>();
    std::vector<std::string> changed, ended;

    InputFieldTest() {
        field.textComponent = &shown;
        field.placeholder = &hint;
        field.onValueChanged += [this](const std::string& t) { changed.push_back(t); };
        field.onEndEdit += [this](const std::string& t) { ended.push_back(t); };
    }
    // The harness outlives these records, and a field still editing ends its edit when it goes away.
    ~InputFieldTest() override {
        field.onValueChanged.clear();
        field.onEndEdit.clear();
    }

    void tap(engine::Vector2 at) {
        events.pointerDown(0, at);
        events.pointerUp(0, at);
    }
};

TEST_F(InputFieldTest, TypingReachesTheFieldOnlyWhileItIsFocused) {
    // Typed before any press, so this text must be lost rather than kept for the later focus.
    script.type("ignored");
    h.step();
    EXPECT_EQ(field.text(), "");
    tap({10, 10});
    EXPECT_TRUE(field.isFocused());
    script.type("Ab");
    h.step();
    script.type("c\td");  // control characters are dropped
    h.step();
    EXPECT_EQ(field.text(), "Abcd");
    EXPECT_EQ(shown.text, "Abcd");
    EXPECT_FALSE(hint.enabled());
    // One notification per step of typing, not one per character.
    EXPECT_EQ(changed, (std::vector<std::string>{"Ab", "Abcd"}));
    script.press("backspace");
    h.step();
    EXPECT_EQ(field.text(), "Abc");
    script.press("return");
    h.step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Abc"}));
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePointsWhetherTypedOrSet) {
    field.setCharacterLimit(5);
    field.activateInputField();
    // Six Cyrillic letters take twelve bytes in UTF-8; a limit of 5 keeps five whole letters, not
    // five bytes.
    field.processTyping("Привет");
    EXPECT_EQ(field.text(), "Приве");
    // The field is full, so the text stays the same and no change is recorded in the list below.
    field.processTyping("!");
    EXPECT_EQ(field.text(), "Приве");
    // Removes a whole code point, here two bytes, so the text stays valid UTF-8.
    field.backspace();
    EXPECT_EQ(field.text(), "Прив");
    field.setText("abcdefgh");
    EXPECT_EQ(field.text(), "abcde");
    // Lowering the limit trims the text already held and reports the change.
    field.setCharacterLimit(2);
    EXPECT_EQ(field.text(), "ab");
    // Zero means no limit.
    field.setCharacterLimit(0);
    field.setText("abcdefgh");
    EXPECT_EQ(field.text(), "abcdefgh");
    EXPECT_EQ(changed, (std::vector<std::string>{"Приве", "Прив", "abcde", "ab", "abcdefgh"}));
}

TEST_F(InputFieldTest, EditingEndsWhenThePressGoesElsewhere) {
    panel("elsewhere", {500, 0, 100, 100}).addComponent<engine::Button>();
    tap({10, 10});
    field.processTyping("x");
    tap({550, 50});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    field.deactivateInputField();
    EXPECT_EQ(ended.size(), 1u);  // ends once
}

TEST_F(InputFieldTest, MultiLineFieldsTakeReturnAsANewLine) {
    field.lineType = InputField::LineType::MultiLineNewline;
    field.activateInputField();
    field.processTyping("a\nb");
    // In this line type return adds a newline and keeps the focus, where the single-line field
    // ended its edit.
    field.pressReturn();
    EXPECT_EQ(field.text(), "a\nb\n");
    EXPECT_TRUE(field.isFocused());
    // The switch leaves newlines already in the text alone; only the newly typed one is dropped,
    // so "c\nd" arrives as "cd".
    field.lineType = InputField::LineType::SingleLine;
    field.processTyping("c\nd");
    EXPECT_EQ(field.text(), "a\nb\ncd");
}

TEST_F(InputFieldTest, SettingTextWithoutNotifyAndClearingShowTheHintAgain) {
    field.setTextWithoutNotify("draft");
    EXPECT_EQ(shown.text, "draft");
    EXPECT_TRUE(changed.empty());
    // The silent set recorded nothing, so this clearing is the single notification.
    field.setText("");
    EXPECT_TRUE(hint.enabled());
    EXPECT_EQ(changed, (std::vector<std::string>{""}));
}

}  // namespace
