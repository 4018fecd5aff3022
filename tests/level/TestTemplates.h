#pragma once
// Object templates built in code for the editor tests, following the geometry of content/README.md: a sector is a
// 4-unit box centred on its position whose six faces are 4 x 4 quads, each with its pivot at its centre and its
// forward pointing out of the box. "Buildresources/<Name>" gives the prop's object; the root "_Sector" gives the
// full box with six "_wallBlack1" faces.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "level/props/PropsTable.h"

namespace engine {
class Material;
}

namespace leveltest {

class TestTemplates {
public:
    explicit TestTemplates(level::PropsTable props);

    // The template's object at the world pose under the parent, woken before it returns; null (with an error
    // logged) for a name that is no prop.
    engine::GameObject* instantiate(const std::string& name, engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent);

    // The local pose of each face of the full sector box, in child order.
    struct FacePose {
        engine::Vector3 position;
        engine::Vector3 euler;
    };
    static const FacePose kBoxFaces[6];

    std::shared_ptr<engine::Material> orangeWire, orangeMarker, blueWire, blueMarker;

private:
    void build(engine::GameObject& root, const level::PropsID& prop);

    level::PropsTable props_;
};

}  // namespace leveltest
