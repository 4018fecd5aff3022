#pragma once
// The language of every scene that shows translated texts: the value stored under `LanguageSustem` (one of ten
// country names), its translation table read from the text resource "Language/" + value, and the static event
// `_Languag` that tells every translated text, and the start-up sequence, that a language was applied.
//
// The flag icons are in language order; a flag's object that carries a button picks that flag's language. The
// scene that leaves `UILanguageSettings` set (the start-up scene) asks for a language at start when none is
// stored; every scene applies the stored one at start.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace level {

class LanguageControler : public engine::Behaviour {
public:
    static constexpr std::string_view kKey = "LanguageSustem";
    // The language values in flag order: each is the name of a country, in Russian.
    static constexpr std::array<std::string_view, 10> kLanguages = {
        "США", "Россия", "Испания", "Франция", "Бразилия", "Венгрия", "Словакии", "Польша", "Украина", "Германия"};

    struct SlotSave {
        std::string original;     // a text exactly as authored in a scene
        std::string translation;  // what is shown in its place
        ENGINE_REFLECT(SlotSave, original, translation)
    };
    struct SaveLanguages {
        std::vector<SlotSave> slotSave;
        ENGINE_REFLECT(SaveLanguages, slotSave)
    };

    using Languag = engine::Event<>;
    // Raised each time a language is applied; starts with one empty handler.
    static Languag _Languag;
    // The controller of the current scene; absent once it is destroyed.
    static engine::Ref<LanguageControler> languageControler;

    engine::Color Aktiv = engine::Color::white();
    engine::Color DeAktiv{1.0f, 1.0f, 1.0f, 0.35f};
    std::vector<engine::Ref<engine::Image>> LanguageIcons;
    engine::Ref<engine::GameObject> UILanguageSettings;  // optional: the language selection panel
    SaveLanguages saveLanguages;

    ENGINE_REFLECT(LanguageControler, Aktiv, DeAktiv, LanguageIcons, UILanguageSettings)

    // Becomes `languageControler` and binds the flags' buttons.
    void awake() override;
    // Asks for a language when none is stored and the scene has the panel; applies the stored one otherwise.
    void start() override;
    void onDestroy() override;

    // Stores the picked language, hides the selection panel and applies it.
    void LanguagTarget(const std::string& language);
    // Reads the stored language's table, lights its flag and raises `_Languag`.
    void LanguagVisual();

    // The current language's translation of a text as authored; the text itself when no table holds it. For
    // texts the code sets, which no LanguageText carries.
    static std::string translate(std::string_view original);
    // The current table's entry for a text as authored; null when there is none.
    static const std::string* translationOf(std::string_view original);

    // The flag index of a language value; 0 for a value that is none of the ten.
    static std::size_t languageIndex(std::string_view language);
};

}  // namespace level
