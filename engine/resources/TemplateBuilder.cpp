/*
 * Turns the objects of a read file into live ones, or, without a scene, tries their values on
 * loose components. Both uses run the same passes: objects first, then components, then field
 * values, so a reference may name something that comes later in the file. The trial run leaves
 * decoded setters in the source's components, and later scene builds apply these instead of
 * reading the JSON again.
 */
#include "engine/resources/TemplateBuilder.h"

#include <deque>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/BuildNode.h"
#include "engine/resources/ReferenceResolver.h"

namespace engine::resources {
namespace {

// One build of a file's objects, either for real into a scene or, without a scene, only to check the values.
class Build final : public ReferenceResolver {
public:
    Build(const ObjectTemplate& source, Scene* scene) : source_(source), scene_(scene) {}

    // A template's paths leave out the root's own name: with root "Door", "Lid/Hinge" is looked up
    // from Door itself. front() needs the root node, so run adds the objects before it installs
    // this resolver.
    const BuildNode* find(std::string_view path) const override {
        if (source_.kind() == ObjectTemplate::Kind::Template) return base_.children.front()->find(path);
        // A scene's paths start at one of its roots; the scene itself is no object.
        return path.empty() ? nullptr : base_.find(path);
    }

    // Fails with the first value that does not apply.
    Result<> run(Transform* parent) {
        for (const TemplateObject& object : source_.objects()) addObject(object, base_, nullptr, parent);
        for (const Entry& entry : entries_)
            if (Result<> added = addComponents(entry); !added) return added;
        // Without a current resolver the codec refuses any reference but null. The scope also ends
        // on an early return, so a failed run does not stay installed.
        ReferenceResolver::Scope scope(*this);
        for (const Entry& entry : entries_)
            if (Result<> applied = applyFields(entry); !applied) return applied;
        return Result<>::success();
    }

    // Usable after a failed run too, since objects are made before the first step that can fail.
    // Without a scene the pointers are null.
    std::vector<GameObject*> roots() const {
        std::vector<GameObject*> out;
        for (const BuildNode* root : base_.children) out.push_back(root->object);
        return out;
    }

private:
    // Ties an object of the file to its node; the link upwards serves to spell out the path in
    // errors.
    struct Entry {
        const TemplateObject* source;
        BuildNode* node;
        const Entry* parent;  // nullptr for a root
    };

    // Adds the object and then, depth first, its children. Roots hang below base_ and have no
    // parent entry, though in a scene they may still get a parent transform from the caller.
    void addObject(const TemplateObject& object, BuildNode& parentNode, const Entry* parentEntry, Transform* parent) {
        BuildNode& node = nodes_.emplace_back();
        node.name = object.name;
        parentNode.children.push_back(&node);
        const Entry& entry = entries_.emplace_back(Entry{&object, &node, parentEntry});
        if (scene_) {
            GameObject& made = scene_->createObject(object.name, parent);
            made.setTag(object.tag);
            made.setLayer(object.layer);
            made.transform().setLocalPosition(object.position);
            made.transform().setLocalEulerAngles(object.rotation);
            made.transform().setLocalScale(object.scale);
            made.setActive(object.active);
            node.object = &made;
        }
        for (const TemplateObject& child : object.children)
            addObject(child, node, &entry, node.object ? &node.object->transform() : nullptr);
    }

    Result<> addComponents(const Entry& entry) {
        for (const TemplateComponent& component : entry.source->components) {
            std::unique_ptr<Component> made = component.type->create();
            auto* behaviour = componentAs<Behaviour>(made.get());
            // Set before the component joins its object, so the flag is already in place when it
            // is attached.
            if (behaviour)
                behaviour->setEnabled(component.enabled);
            else if (!component.enabled)
                return Result<>::failure(place(entry, component) + ": only a behaviour can be disabled");
            // Taken before the move below, which leaves `made` empty. The node's list keeps the
            // order of the source's components, because applyFields pairs the two by index.
            entry.node->components.push_back(made.get());
            if (scene_)
                entry.node->object->addComponent(std::move(made));
            else
                standalone_.push_back(std::move(made));
        }
        return Result<>::success();
    }

    Result<> applyFields(const Entry& entry) const {
        for (std::size_t i = 0; i < entry.source->components.size(); ++i) {
            const TemplateComponent& component = entry.source->components[i];
            Component& target = *entry.node->components[i];
            // Decoded setters are used only when there is one slot per field. A list cut short,
            // say 1 slot for 3 fields, sends the component down the full read below; a component
            // without fields matches at 0 and has nothing to apply.
            if (scene_ && component.decoded.size() == component.fields.size()) {
                if (Result<> applied = applyDecoded(component, target); !applied)
                    return Result<>::failure(place(entry, component) + ": " + applied.error());
                continue;
            }
            // Starting afresh keeps slot and field in step; setters added after old ones would
            // pair with the wrong fields.
            component.decoded.clear();
            for (auto it = component.fields.begin(); it != component.fields.end(); ++it) {
                auto set = component.type->fields->decode(target, it.key(), it.value());
                if (!set) return Result<>::failure(place(entry, component) + ": " + set.error());
                // A reference read in a check run may decode to null, as no objects exist then, so
                // its setter must not be reused. The empty slot holds its place: {"Speed": 2,
                // "Target": {"ref": "Lid"}} gives a setter and an empty slot, still two for two
                // fields.
                component.decoded.push_back(holdsReference(it.value()) ? nullptr : std::move(set).value());
            }
        }
        return Result<>::success();
    }

    // Walks setters and fields side by side. The field iterator moves on after a ready setter as
    // well, so that an empty slot finds its own key and value.
    static Result<> applyDecoded(const TemplateComponent& component, Component& target) {
        auto value = component.fields.begin();
        for (const auto& apply : component.decoded) {
            if (apply)
                apply(target);
            else if (Result<> set = component.type->fields->set(target, value.key(), value.value()); !set)
                return set;
            ++value;
        }
        return Result<>::success();
    }

    // Whether a value names an object of the file ({"ref": path}, alone or inside a list or record).
    static bool holdsReference(const nlohmann::ordered_json& value) {
        // Goes by the key alone, whatever the field's type; a plain record with a "ref" key is
        // merely read again on each build. A null reference does not count, since clearing the
        // field is the same in any build.
        if (value.is_object() && value.contains("ref")) return true;
        if (!value.is_structured()) return false;
        for (const auto& element : value)
            if (holdsReference(element)) return true;
        return false;
    }

    // Climbs the parent links, putting each name in front: Hinge under Lid under Door gives
    // "Door/Lid/Hinge".
    static std::string place(const Entry& entry, const TemplateComponent& component) {
        std::string path = entry.source->name;
        for (const Entry* above = entry.parent; above; above = above->parent) path = above->source->name + "/" + path;
        return "object '" + path + "', component '" + component.type->name + "'";
    }

    // Held by reference, so the source must outlive the build.
    const ObjectTemplate& source_;
    Scene* scene_;
    // Stands above the roots and for no object itself.
    BuildNode base_;
    std::deque<BuildNode> nodes_;  // a deque keeps the nodes where they are as it grows
    std::deque<Entry> entries_;    // every object, parents before children; kept in place as it grows
    // Owns the components of a check run, which have no object to own them; the nodes point at
    // them until the build ends.
    std::vector<std::unique_ptr<Component>> standalone_;
};

}  // namespace

Result<> TemplateBuilder::check(const ObjectTemplate& source) { return Build(source, nullptr).run(nullptr); }

std::vector<GameObject*> TemplateBuilder::build(const ObjectTemplate& source, Scene& scene, Transform* parent) {
    // Opened before anything is made, so no behaviour wakes before its fields are applied. Being
    // declared before `build`, it also closes after the build's nodes are gone.
    Runtime::ActivationBatch batch(scene.runtime());
    Build build(source, &scene);
    // The file was checked when it was read, so a failure here is a fault of the check; the objects are kept.
    if (Result<> built = build.run(parent); !built) Log::error(source.file().string() + ": " + built.error());
    return build.roots();
}

}  // namespace engine::resources
