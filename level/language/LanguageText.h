#pragma once
// A translated text: keeps the text as authored as its key, and shows the current language's translation of that
// key whenever a language is applied. Retranslation always starts from the key, never from a translation.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace level {

class LanguageText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> UItext;  // the text widget; the object's own text when left unset
    std::string id;                    // the authored text, taken on wake

    ENGINE_REFLECT(LanguageText, UItext)

    // Takes the key, subscribes to the language event and translates.
    void awake() override;
    void onDestroy() override;

    // Shows the first translation whose original equals the key; no match leaves the text as it is.
    void translation();

private:
    engine::Event<>::Handle subscription_ = 0;
};

}  // namespace level
