// Damaged map records and pack map lists, as other players' packs may hold them: the preview builds what it can
// read and stops at what it cannot without crashing, its list of mechanisms stays within the id limit, and a pack
// map list either reads or gives an empty list.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MenuEditMap.h"
#include "level/mechanisms/MechanismRegistry.h"
#include "tests/frontend/MenuContentTypes.h"

namespace {

constexpr int kFramesPerInput = 40;

struct World {
    engine::testing::Harness h;
    frontend::MapPreview* preview = nullptr;

    World() {
        engine::Log::setEchoToStderr(false);
        engine::resources::Resources::setRoot(CELLGATE_SOURCE_DIR "/content");
        engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        menutest::registerMenuContentTypes();
        engine::GameObject& model = h.createObject("Model");
        engine::GameObject& pivot = h.createObject("Pivot");
        engine::GameObject& camera = h.scene().createObject("Camera", &pivot.transform());
        engine::GameObject& holder = h.createObject("Preview");
        holder.setActive(false);
        preview = &holder.addComponent<frontend::MapPreview>();
        preview->contener = &model.transform();
        preview->PointCamera = &pivot.transform();
        preview->cam = &camera.transform();
        holder.setActive(true);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::string text(reinterpret_cast<const char*>(data), size);

    frontend::MenuEditMap::readMapList(text);

    world.preview->CenselPreview();
    world.preview->MehAktiv.clear();
    world.preview->LoadPreview(text);
    for (int i = 0; i < kFramesPerInput; ++i) world.h.step(0.02f);
    if (world.preview->MehAktiv.size() > static_cast<std::size_t>(level::kMechanismIdLimit)) std::abort();
    world.h.clearLogs();
    return 0;
}
