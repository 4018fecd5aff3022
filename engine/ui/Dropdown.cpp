/*
 * Keeps a list of options with a chosen index, and builds the open list out of ordinary buttons. A
 * click or submit leads through show() to buildList(), whose entry buttons call back into
 * selectOption() and whose blocker calls hide(). Changing the options closes the list first,
 * because its entries hold indices into the old ones. value_ stays a valid index, or 0 while there
 * are no options.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const Color kListColor{0.18f, 0.19f, 0.22f, 1.0f};  // without an image on the dropdown to match
constexpr float kChosenLift = 0.15f;                // how much lighter the chosen entry is

Color lighter(Color c, float by) {
    return {std::min(1.0f, c.r + by), std::min(1.0f, c.g + by), std::min(1.0f, c.b + by), c.a};
}

}  // namespace

void Dropdown::clearOptions() {
    options_.clear();
    // Back to the first option without raising onValueChanged.
    value_ = 0;
    optionsChanged();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, {}});
    optionsChanged();
}

void Dropdown::addOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    optionsChanged();
}

void Dropdown::setOptions(std::vector<Option> options) {
    options_ = std::move(options);
    value_ = 0;
    optionsChanged();
}

void Dropdown::optionsChanged() {
    hide();
    refreshShownValue();
}

void Dropdown::set(int index, bool notify) {
    if (options_.empty()) return;
    // With three options, 9 becomes 2 and -1 becomes 0. A result equal to the current value ends
    // here, so handlers hear of real changes only.
    int limited = math::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    if (limited == value_) return;
    value_ = limited;
    refreshShownValue();
    // Raised last, so handlers already find the new value and caption in place.
    if (notify) Runtime::guard([&] { onValueChanged.raise(value_); });
}

void Dropdown::setValue(int index) { set(index, true); }

void Dropdown::setValueWithoutNotify(int index) { set(index, false); }

// With no options the size test fails for value_ 0, so the caption text and image are blanked
// instead of reading past the end.
void Dropdown::refreshShownValue() {
    const Option* shown =
        value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : std::string();
    if (Image* picture = captionImage.get()) picture->sprite = shown ? shown->image : Sprite{};
}

void Dropdown::show() {
    // A second click while the list is open must not build another one.
    if (expanded_ || !isActiveAndEnabled() || !isInteractable()) return;
    expanded_ = true;
    buildList();
}

void Dropdown::hide() {
    expanded_ = false;
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* object = part->get()) {
            object->setActive(false);
            destroy(object);
        }
        // Emptied at once, so list() gives nullptr as soon as this returns and a repeated hide()
        // finds nothing to do.
        part->reset();
    }
}

void Dropdown::selectOption(int index) {
    if (!expanded_) return;
    // Closed before the value changes, so onValueChanged handlers see a closed dropdown and may
    // open it again.
    hide();
    select();
    setValue(index);
}

void Dropdown::buildList() {
    RectTransform* own = rectTransform();
    Canvas* root = Canvas::rootCanvas(gameObject());
    if (!own || !root) return;
    Transform& top = root->gameObject().transform();
    float scale = own->scaleFactor();
    Rect at = own->screenRect();

    // Created before the list: later siblings lie on top and are hit first, so entries win over
    // the blocker.
    GameObject& blocker = gameObject().scene().createObject("Dropdown Blocker", &top);
    blocker.addComponent<RectTransform>().stretch();
    blocker.addComponent<Image>().color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto& closer = blocker.addComponent<Button>();
    // Keeps directional navigation from landing on the invisible blocker.
    closer.navigation.mode = Navigation::Mode::None;
    closer.onClick += [this] { hide(); };
    blocker_ = &blocker;

    GameObject& list = gameObject().scene().createObject("Dropdown List", &top);
    // Screen pixels become canvas units: 60 pixels at scale 2 are 30 units, and four options then
    // make a list 120 units high.
    float height = at.height / scale;
    float total = height * static_cast<float>(options_.size());
    // Under the dropdown unless that runs off the screen's bottom while there is room above.
    bool below = at.yMin() - total * scale >= 0.0f || at.yMax() + total * scale > root->screenRect().yMax();
    auto& area = list.addComponent<RectTransform>();
    // Anchored to the screen's bottom left corner, so the position below is the dropdown's own
    // screen position in canvas units. The pivot is the list's top edge when it hangs below and
    // its bottom edge when it stands above, so it grows away from the dropdown either way.
    area.anchorMin = area.anchorMax = {0.0f, 0.0f};
    area.pivot = {0.0f, below ? 1.0f : 0.0f};
    area.anchoredPosition = {at.xMin() / scale, (below ? at.yMin() : at.yMax()) / scale};
    area.sizeDelta = {at.width / scale, total};
    list.addComponent<Image>().color = entryColor();
    list_ = &list;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) addEntry(list, i, height);
}

Color Dropdown::entryColor() const {
    const Image* own = getComponent<Image>();
    return own ? own->color : kListColor;
}

void Dropdown::addEntry(GameObject& list, int index, float height) {
    const Option& option = options_[static_cast<std::size_t>(index)];
    GameObject& entry =
        list.scene().createObject("Item " + std::to_string(index) + ": " + option.text, &list.transform());
    auto& area = entry.addComponent<RectTransform>();
    area.anchorMin = {0.0f, 1.0f};
    area.anchorMax = {1.0f, 1.0f};
    area.pivot = {0.5f, 1.0f};
    // Measured down from the list's top: at height 30, entry 2 starts 60 units below it.
    area.anchoredPosition = {0.0f, -height * static_cast<float>(index)};
    // The anchors already span the list's width, so 0 adds nothing to it.
    area.sizeDelta = {0.0f, height};
    entry.addComponent<Image>().color = index == value_ ? lighter(entryColor(), kChosenLift) : entryColor();
    auto& button = entry.addComponent<Button>();
    button.navigation.mode = Navigation::Mode::Vertical;
    button.onClick += [this, index] { selectOption(index); };
    // Navigation with keys or a gamepad then starts from the chosen entry.
    if (index == value_) button.select();

    GameObject& label = list.scene().createObject("Item Label", &entry.transform());
    label.addComponent<RectTransform>().stretch();
    auto& text = label.addComponent<Text>();
    text.text = option.text;
    text.alignment = TextAnchor::MiddleCenter;
    if (const Text* caption = captionText.get()) {
        text.fontSize = caption->fontSize;
        text.fontStyle = caption->fontStyle;
        text.color = caption->color;
    } else {
        text.color = Color::white();
    }
}

void Dropdown::onPointerClick(PointerEventData&) { show(); }

void Dropdown::onSubmit() { show(); }

void Dropdown::onDisable() {
    // The list and blocker hang under the root canvas, not under this object, so they would stay
    // on screen if not closed here.
    hide();
    Selectable::onDisable();
}

}  // namespace engine
