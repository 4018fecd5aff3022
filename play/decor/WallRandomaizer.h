#pragma once
// Varies a wall's decoration by where it stands: the shared random generator is seeded from the position, so one
// place always shows the same members of its decoration groups.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace play {

class WallRandomaizer : public engine::Behaviour {
public:
    // One decoration group.
    struct obj {
        std::vector<engine::Ref<engine::GameObject>> _obj;
        ENGINE_REFLECT(obj, _obj)
    };

    std::int32_t maxRandomViev = 0;
    std::vector<obj> objAll;

    ENGINE_REFLECT(WallRandomaizer, maxRandomViev, objAll)

    // Seeds the shared generator with x + y + z of the position rounded half to even (it reseeds what every other
    // random choice shares), hides every member, then shows one member of a chosen group per pass while the pass
    // count stays below a bound drawn afresh from [0, maxRandomViev) before each pass.
    void awake() override;

    // The first index i >= 1 with v < i / count, else 0: how a group and a member are picked from a uniform v.
    static std::size_t pick(float v, std::size_t count);
};

}  // namespace play
