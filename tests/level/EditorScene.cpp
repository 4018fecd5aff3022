/*
 * Builds the scene that editor tests run in and offers helpers to place, register, replace and
 * remove its objects. The constructor installs the preference store, enters the scene, creates the
 * wire builder and hub, and then adds the saver if the scene is "Building". Helpers that make
 * objects go through instantiate, which picks the test templates or the game's content according
 * to the chosen source.
 */
#include "EditorScene.h"

#include <memory>

#include "engine/prefs/Preferences.h"
#include "engine/resources/Templates.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/props/PropsInfo.h"

namespace leveltest {

namespace {

// The scene has to be registered before it can be loaded. Its loader adds nothing, so tests begin
// with an empty scene.
engine::Scene& enter(engine::testing::Harness& harness, const std::string& scene) {
    harness.runtime().scenes().registerScene(scene, [](engine::Scene&) { return true; });
    harness.runtime().scenes().loadScene(scene);
    return harness.scene();
}

}  // namespace

// Members are initialised in the header's declaration order: the store comes before any component,
// and the builder's initialiser enters the scene, so the hub made after it lands there too.
EditorScene::EditorScene(const std::string& scene, Source templateSource)
    : store(engine::prefs::Preferences::install(harness.runtime(),
                                                std::make_unique<engine::prefs::MemoryPreferenceStore>())),
      source(templateSource),
      templates(level::loadPropsInfo()),
      builder(enter(harness, scene).createObject("Wire builder").addComponent<PolylineBuilder>()),
      hub(harness.createObject("Settings").addComponent<RecordingHub>()) {
    // The target map is set before the saver exists, because the saver reads its map under these
    // keys in the first step.
    store.setInt("MapPackTarget", kSlot);
    store.setInt("TargetMapID", kMapId);
    if (scene != "Building") return;
    saver = &harness.createObject("MapBuildSave").addComponent<level::MapBuildSave>();
    // With content as the source, the saver keeps its own way of making objects; otherwise its
    // loads are redirected to the test templates.
    if (source == Source::Content) return;
    saver->instantiate = [this](const std::string& name, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform* parent) {
        return templates.instantiate(name, position, rotation, parent);
    };
}

engine::GameObject* EditorScene::instantiate(const std::string& name, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::Transform* parent) {
    if (source == Source::TestTemplates) return templates.instantiate(name, position, rotation, parent);
    engine::GameObject* made = engine::resources::Templates::instantiate(name, position, rotation, parent);
    // Keeps what follows the last slash: "Buildresources/AND" becomes "AND". Without a slash rfind
    // returns npos, and npos + 1 wraps to 0, so "_Sector" stays whole.
    if (made) made->setName(name.substr(name.rfind('/') + 1));
    return made;
}

engine::GameObject& EditorScene::place(const std::string& name, engine::Vector3 position, engine::Vector3 euler,
                                       engine::Transform* parent) {
    const std::string resource = name == "_Sector" ? name : "Buildresources/" + name;
    return *instantiate(resource, position, engine::Quaternion::euler(euler), parent);
}

// Needs the "Building" scene, where the saver exists, and a template that carries ObjDataSave. The
// id is written to the data and used as the registry key, so the two agree.
engine::GameObject& EditorScene::placeMechanism(const std::string& name, std::int32_t id, engine::Vector3 position) {
    engine::GameObject& made = place(name, position);
    auto* data = made.getComponent<level::ObjDataSave>();
    data->ID_Mexanizm = id;
    saver->MehAktiv.store(id, *data);
    return made;
}

engine::GameObject& EditorScene::replaceFace(engine::GameObject& sector, std::size_t face, const std::string& name) {
    engine::Transform& old = *sector.transform().getChild(face);
    engine::GameObject& made =
        *instantiate("Buildresources/" + name, old.position(), old.rotation(), &sector.transform());
    // The new face joins as the last child and is moved to the old index, which pushes the old
    // face one place on. Detaching the old one closes the gap, so the other faces keep their
    // indices.
    made.transform().setSiblingIndex(face);
    // Out of the sector at once, so the next index names the next live face.
    old.setParent(nullptr);
    remove(old.gameObject());
    return made;
}

void EditorScene::remove(engine::GameObject& object) { harness.runtime().destroy(&object); }

}  // namespace leveltest
