/*
 * Loads the translation table of the chosen language and announces the change. The choice lives in
 * the preference store; while none is saved, start opens the selection panel, if there is one, and
 * waits for LanguagTarget to store a pick. LanguagVisual then reads the choice back, replaces the
 * table, tints the icons and raises the event. Lookups are static and go through the controller
 * that woke last.
 */
#include "level/language/LanguageControler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

namespace level {
namespace {

LanguageControler::Languag preloaded() {
    LanguageControler::Languag event;
    event.subscribe([] {});
    return event;
}

engine::prefs::PreferenceStore& store() { return engine::prefs::Preferences::store(); }

}  // namespace

LanguageControler::Languag LanguageControler::_Languag = preloaded();
engine::Ref<LanguageControler> LanguageControler::languageControler;

void LanguageControler::awake() {
    languageControler = this;
    // Icon i stands for kLanguages[i]; entries beyond the shorter of the two lists get no click
    // handler.
    for (std::size_t i = 0; i < LanguageIcons.size() && i < kLanguages.size(); ++i) {
        if (!LanguageIcons[i]) continue;
        auto* button = LanguageIcons[i]->gameObject().getComponent<engine::Button>();
        if (button) button->onClick.subscribe([this, i] { LanguagTarget(std::string(kLanguages[i])); }, this);
    }
}

void LanguageControler::start() {
    if (store().getString(kKey).empty() && UILanguageSettings) {
        UILanguageSettings->setActive(true);
        return;
    }
    if (UILanguageSettings) UILanguageSettings->setActive(false);
    LanguagVisual();
}

void LanguageControler::onDestroy() {
    for (const auto& icon : LanguageIcons) {
        if (!icon) continue;
        if (auto* button = icon->gameObject().getComponent<engine::Button>()) button->onClick.unsubscribeOwner(this);
    }
}

void LanguageControler::LanguagTarget(const std::string& language) {
    // Saved before the refresh, because LanguagVisual takes the language from the store.
    store().setString(kKey, language);
    if (UILanguageSettings) UILanguageSettings->setActive(false);
    LanguagVisual();
}

void LanguageControler::LanguagVisual() {
    std::string language = store().getString(kKey);
    // Cleared first, so a missing or unreadable table leaves no entries of the previous language
    // behind and translate gives back the originals.
    saveLanguages.slotSave.clear();
    std::optional<std::string> table = engine::resources::Resources::loadText("Language/" + language);
    if (!table) {
        // No language chosen yet (a scene reached before the start-up asked) keeps the authored texts quietly.
        if (!language.empty()) engine::Log::warning("no translation table for the language \"" + language + "\"");
    } else if (auto read = engine::json::read<SaveLanguages>(*table)) {
        saveLanguages = std::move(read).value();
    } else {
        engine::Log::warning("the translation table of \"" + language + "\" does not read: " + read.error());
    }
    // An unknown or empty language yields index 0, so the first icon is the lit one then.
    std::size_t lit = languageIndex(language);
    for (std::size_t i = 0; i < LanguageIcons.size(); ++i)
        if (LanguageIcons[i]) LanguageIcons[i]->color = i == lit ? Aktiv : DeAktiv;
    // Raised last, and after a failed load too, so listeners that look up texts see the table as
    // it now stands.
    _Languag.raise();
}

const std::string* LanguageControler::translationOf(std::string_view original) {
    const LanguageControler* controler = languageControler.get();
    if (!controler) return nullptr;
    // The first match wins among duplicates. The returned pointer refers into the table and holds
    // only until the next LanguagVisual.
    for (const SlotSave& entry : controler->saveLanguages.slotSave)
        if (entry.original == original) return &entry.translation;
    return nullptr;
}

std::string LanguageControler::translate(std::string_view original) {
    const std::string* found = translationOf(original);
    return found ? *found : std::string(original);
}

std::size_t LanguageControler::languageIndex(std::string_view language) {
    auto found = std::find(kLanguages.begin(), kLanguages.end(), language);
    return found == kLanguages.end() ? 0 : static_cast<std::size_t>(found - kLanguages.begin());
}

}  // namespace level
