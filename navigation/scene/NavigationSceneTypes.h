#pragma once

namespace navigation {

// Registers the scene types of navigation for templates and scenes: "OrvaneMapBaker", "TMP_TestAgent",
// "OrvaneColliderBox" and "OrvaneColliderSphere". Repeating it changes nothing.
struct NavigationSceneTypes {
    static void Register();
};

}  // namespace navigation
