#pragma once
// The menu's world without its scene file: a runtime with an in-memory store and the game's content, a shell
// with its pages, the pack manager with both pack lists and the map list, and the preview with its camera rig.
// Each piece is built by its own call, so a test builds what it looks at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MapSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuBuilding.h"
#include "frontend/menu/MenuEditMap.h"

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    engine::testing::ContentRoot content{CELLGATE_SOURCE_DIR "/content"};
    engine::testing::Harness h;
    engine::prefs::PreferenceStore* store = nullptr;

    MenuFixture();

    // Stores a player record owning this many pack slots and this much money.
    void storePlayer(int slots, int money = 0);

    // The shell with its ten pages, `Workshop` shown first and the others hidden, a mask over them, the money
    // label, the share hint, the background image, a level camera and a click sound source.
    frontend::Menu& buildShell();
    // The pack manager with both pack lists (cells 40 units tall in a 400-unit view), the selected pack's panel
    // with its publish and share buttons, both name fields, and the map list (a grid of cells ending in the add
    // button) on the page `MapSelection`; builds the shell first.
    frontend::MenuBuilding& buildPacks();
    // The preview with its container, pivot and camera.
    frontend::MapPreview& buildPreview();

    // The pack cell of a slot among the cells the pack list shows; null when none shows it.
    frontend::MapPackSlot* packCell(int slot);
    // The map cells under the map list's container, in child order, living ones only.
    std::vector<frontend::MapSlot*> mapCells();
    // The ids and names of the stored map list of a slot, as "1:Map-1,8:Map - 8".
    std::string storedList(int slot);

    engine::GameObject* page(const std::string& name);
    // Clicks the button at this path (an active object of the scene): every binding on it sends its message.
    void click(const std::string& path);
    // Steps physics until the shell has no fade in flight; false after the bound.
    bool settlePages();
};

}  // namespace menutest
