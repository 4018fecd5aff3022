// The shipped translation tables: one per language value, each translating every translated text of the
// start-up scene.

#include <set>
#include <string>

#include "engine/json/Record.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "level/language/LanguageText.h"
#include "tests/frontend_startup/StartupFixture.h"

namespace startuptest {
namespace {

using level::LanguageControler;

TEST_F(StartupTest, EveryLanguageTableTranslatesEveryTranslatedTextOfTheScene) {
    start();
    // Keyed by the wording itself, so texts that share a wording count once and need one entry in
    // a table.
    std::set<std::string> authored;
    for (engine::GameObject* object : h.scene().allObjects(true))
        if (object->getComponent<level::LanguageText>()) authored.insert(object->getComponent<engine::Text>()->text);
    // Keeps the loop below from passing on an empty or nearly empty set, should the scene yield no
    // translated texts.
    ASSERT_GE(authored.size(), 8u);
    for (std::string_view language : LanguageControler::kLanguages) {
        SCOPED_TRACE(std::string(language));
        auto text = engine::resources::Resources::loadText("Language/" + std::string(language));
        ASSERT_TRUE(text);
        auto table = engine::json::read<LanguageControler::SaveLanguages>(*text);
        ASSERT_TRUE(table) << table.error();
        std::set<std::string> originals;
        // Entries are gathered by their original wording; insert reports false for a wording
        // already seen, which catches duplicates within one table.
        for (const LanguageControler::SlotSave& entry : table.value().slotSave) {
            EXPECT_FALSE(entry.translation.empty()) << entry.original;
            EXPECT_TRUE(originals.insert(entry.original).second) << "twice: " << entry.original;
        }
        // One direction only: a table may hold entries that this scene doesn't use.
        for (const std::string& key : authored) EXPECT_TRUE(originals.count(key)) << "untranslated: " << key;
    }
}

}  // namespace
}  // namespace startuptest
