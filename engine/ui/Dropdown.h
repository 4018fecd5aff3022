#pragma once
// A list of options with one chosen: a click or submit opens the list, picking an entry chooses it and closes
// the list. The caption text and image show the chosen option.
// The open list is built by the dropdown as the last child of its root canvas, so it lies over every other
// widget: one entry per option, each as large as the dropdown and styled like it and its caption, under the
// dropdown (over it when the screen ends below). A see-through blocker behind the list covers the screen, so a
// click beside the list closes it instead of reaching what lies under it.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable {
public:
    struct Option {
        std::string text;
        Sprite image;
        ENGINE_REFLECT(Option, text, image)
    };

    Ref<Text> captionText;
    Ref<Image> captionImage;
    Event<int> onValueChanged;
    const std::vector<Option>& options() const { return options_; }
    void clearOptions();
    void addOptions(const std::vector<std::string>& texts);
    void addOptions(const std::vector<Option>& options);
    // Replaces every option, as clearOptions then addOptions do (the first one is chosen).
    void setOptions(std::vector<Option> options);

    int value() const { return value_; }
    // Limited to the options; ignored while there are none. Raises onValueChanged on a change.
    void setValue(int index);
    void setValueWithoutNotify(int index);

    // The options come before the value, which is limited to them.
    ENGINE_REFLECT_DERIVED(Dropdown, Selectable, captionText, captionImage, (options, setOptions),
                           (value, setValueWithoutNotify))

    // Shows the chosen option in the caption.
    void refreshShownValue();

    bool expanded() const { return expanded_; }
    void show();
    void hide();
    // The open list's object (its children are the entries, in option order), or nullptr while closed.
    GameObject* list() const { return list_.get(); }
    // What a tap on entry index of the open list does: chooses it and closes the list.
    void selectOption(int index);

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;
    void onDisable() override;

private:
    void set(int index, bool notify);
    // Closes a list that shows the old options, then shows the choice.
    void optionsChanged();
    void buildList();
    void addEntry(GameObject& list, int index, float height);
    // The entries' colour: the dropdown's own image colour, so the list looks like the closed dropdown.
    Color entryColor() const;

    std::vector<Option> options_;
    int value_ = 0;
    bool expanded_ = false;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
