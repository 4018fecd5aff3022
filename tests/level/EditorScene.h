#pragma once
// An editor scene "Building" for tests: a headless runtime with an in-memory preference store set to one map
// (slot 2, map 7), a wire builder and a settings hub. Objects come from the game's content templates, or from the
// test templates, which also carry the drawn parts of links. The saver starts at the first step. The store is the
// game's one store, so only one scene may live at a time.

#include <string>

#include "TestParts.h"
#include "TestTemplates.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/testing/Harness.h"
#include "level/map/MapBuildSave.h"
#include "level/map/MapKeys.h"

namespace leveltest {

class EditorScene {
public:
    static constexpr std::int32_t kSlot = 2;
    static constexpr std::int32_t kMapId = 7;

    enum class Source { TestTemplates, Content };

    // `scene` is the name of the active scene; the saver is only made in "Building".
    explicit EditorScene(const std::string& scene = "Building", Source source = Source::TestTemplates);
    explicit EditorScene(Source source) : EditorScene("Building", source) {}

    engine::testing::Harness harness;
    level::MapKeys keys = level::MapKeys::of(kSlot, kMapId);
    engine::prefs::MemoryPreferenceStore& store;
    Source source;
    TestTemplates templates;
    level::MapBuildSave* saver = nullptr;
    PolylineBuilder& builder;
    RecordingHub& hub;

    // Runs the first frame: the saver loads the map under the keys and raises mapGenerationFinish.
    void start() { harness.step(); }

    // The object of a template ("_Sector" or "Buildresources/<Name>") from the scene's source, named after its root.
    engine::GameObject* instantiate(const std::string& name, engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent);
    // A template's object placed the way the placement tool does it.
    engine::GameObject& place(const std::string& name, engine::Vector3 position = {}, engine::Vector3 euler = {},
                              engine::Transform* parent = nullptr);
    // A placed gate or mechanism entered in the saver's registry at the id.
    engine::GameObject& placeMechanism(const std::string& name, std::int32_t id, engine::Vector3 position = {});
    // Replaces child `face` of the sector with a new face of the prop, at the old face's pose.
    engine::GameObject& replaceFace(engine::GameObject& sector, std::size_t face, const std::string& name);
    // Removes the object at once (the end-of-frame part runs at the next step).
    void remove(engine::GameObject& object);

    std::string mapText() const { return store.getString(keys.Save); }
    std::string dialogText() const { return store.getString(keys.SaveDialogs); }
    std::int32_t flag() const { return store.getInt(keys.ExitEndStart, -1); }
};

}  // namespace leveltest
