#pragma once
// Scenes from the resource root: scene "<Name>" is built from scenes/<Name>.json (the template format, see
// ObjectTemplate.h) when no builder was registered for it in code.

namespace engine {
class SceneManager;
}

namespace engine::resources {

class SceneLoader {
public:
    // Makes the scene files the scene manager's loader. A scene file that is bad builds nothing and logs an error
    // naming the file, object, component and field; the load then fails.
    static void install(SceneManager& scenes);
};

}  // namespace engine::resources
