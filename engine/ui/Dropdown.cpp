/*
 * Keeps a list of options, the chosen index and the open state, and copies the chosen option into
 * the caption after changes to the options or the index. Clicks and submits only open the list;
 * selectOption closes it and passes the index on to set(), where limiting and notification happen.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"

namespace engine {

void Dropdown::clearOptions() {
    options_.clear();
    // The index restarts at 0 without raising onValueChanged.
    value_ = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, {}});
    // The chosen index stays as it was; the refresh matters when the list was empty, as option 0
    // then appears in the caption.
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refreshShownValue();
}

void Dropdown::setOptions(std::vector<Option> options) {
    options_ = std::move(options);
    value_ = 0;
    refreshShownValue();
}

void Dropdown::set(int index, bool notify) {
    if (options_.empty()) return;
    // With three options, -1 becomes 0 and 7 becomes 2. The empty list was ruled out above, as it
    // would leave no valid upper bound.
    int limited = math::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (limited == value_) return;
    value_ = limited;
    refreshShownValue();
    if (notify) Runtime::guard([&] { onValueChanged.raise(value_); });
}

void Dropdown::setValue(int index) { set(index, true); }

void Dropdown::setValueWithoutNotify(int index) { set(index, false); }

void Dropdown::refreshShownValue() {
    // With no options even index 0 is out of range, and the caption is then blanked.
    const Option* shown =
        value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : std::string();
    if (Image* picture = captionImage.get()) picture->sprite = shown ? shown->image : Sprite{};
}

void Dropdown::show() {
    if (isActiveAndEnabled() && isInteractable()) expanded_ = true;
}

void Dropdown::hide() { expanded_ = false; }

void Dropdown::selectOption(int index) {
    if (!expanded_) return;
    // Closed before the value changes, so onValueChanged handlers find the list already closed and
    // may open it again.
    hide();
    setValue(index);
}

void Dropdown::onPointerClick(PointerEventData&) { show(); }

void Dropdown::onSubmit() { show(); }

void Dropdown::onDisable() {
    hide();
    Selectable::onDisable();
}

}  // namespace engine
