#pragma once
// A list of options with one chosen: a click or submit opens the list, picking an entry chooses it and closes
// the list. The caption text and image show the chosen option.

#include <string>
#include <vector>

#include "engine/core/Event.h"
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
    // What a tap on entry index of the open list does: chooses it and closes the list.
    void selectOption(int index);

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(PointerEventData& event) override;
    void onSubmit() override;
    void onDisable() override;

private:
    void set(int index, bool notify);

    std::vector<Option> options_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
