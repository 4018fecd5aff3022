#include "level/language/LanguageText.h"

#include "level/language/LanguageControler.h"

namespace level {

void LanguageText::awake() {
    if (!UItext) UItext = gameObject().getComponent<engine::Text>();
    if (UItext) id = UItext->text;
    subscription_ = LanguageControler::_Languag.subscribe([this] { translation(); }, this);
    translation();
}

void LanguageText::onDestroy() { LanguageControler::_Languag.unsubscribe(subscription_); }

void LanguageText::translation() {
    LanguageControler* controler = LanguageControler::languageControler.get();
    if (!controler || !UItext) return;
    for (const LanguageControler::SlotSave& entry : controler->saveLanguages.slotSave) {
        if (entry.original == id) {
            UItext->text = entry.translation;
            return;
        }
    }
}

}  // namespace level
