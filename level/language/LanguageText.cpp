/*
 * Looks the authored key up in the current table on wake and at each language event, and replaces
 * the widget's text when there is an entry.
 */
#include "level/language/LanguageText.h"

#include "level/language/LanguageControler.h"

namespace level {

void LanguageText::awake() {
    if (!UItext) UItext = gameObject().getComponent<engine::Text>();
    if (UItext) id = UItext->text;
    subscription_ = LanguageControler::_Languag.subscribe([this] { translation(); }, this);
    // A language applied before this object woke raised its event too early for it.
    translation();
}

void LanguageText::onDestroy() { LanguageControler::_Languag.unsubscribe(subscription_); }

void LanguageText::translation() {
    if (!UItext) return;
    if (const std::string* translated = LanguageControler::translationOf(id)) UItext->text = *translated;
}

}  // namespace level
