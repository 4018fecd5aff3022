#pragma once
// The wire path generator: from its position it walks over the faces of sector cells, one unit per step, turning
// round inside and outside edges, in four walking planes (the variants, each spanned by its frame's up and forward
// directions). The link editor snaps the wire being routed to the nearest point of these candidate paths.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace editor {

class PunctirGeneration : public engine::Behaviour {
public:
    // One walk variant.
    struct list_level {
        float min_dist = 0.0f;               // distance of the point nearest to the aimed point (the link editor's)
        std::int32_t min_dist_id = 0;        // index of that point
        std::vector<engine::Vector3> masiv;  // the path in walking order
        std::vector<bool> masivBool;         // true for a point inside a turn, never the end of a wire
        engine::Ref<engine::Transform> _Transform;  // the walking plane: its up U and forward F
        ENGINE_REFLECT(list_level, _Transform)
    };

    // Single-precision step lengths of a turn: just under 0.479 and just over 0.519.
    static constexpr float k1 = 0.47899997f;
    static constexpr float k2 = 0.51900005f;

    std::int32_t count_shet = 0;
    std::uint32_t layerMask = 0;
    std::vector<engine::Collider*> hitColliders;
    engine::Vector3 V3_shek;
    engine::Vector3 V3_last_move;
    std::vector<list_level> variant_vektor = std::vector<list_level>(4);
    engine::Vector3 sadasdsad;
    std::int32_t poryadok = 0;  // 0 up, 1 forward, 2 down, 3 back

    ENGINE_REFLECT(PunctirGeneration, count_shet, layerMask, variant_vektor)

    // Walks the variants 0 to 3, each from the generator's position.
    void start();
    // One walk of this variant; a variant without a frame keeps an empty path.
    void start_pos(std::size_t variant);

    // The steps of the four direction states; true when the walk moved.
    bool start_pos_v_verh() { return walkStep(0); }
    bool start_pos_vpered() { return walkStep(1); }
    bool start_pos_v_niz() { return walkStep(2); }
    bool start_pos_nazad() { return walkStep(3); }

    // True when a sector cell lies within 0.1 of the point; the colliders found stay in hitColliders.
    bool probeCell(engine::Vector3 point);

private:
    bool walkStep(std::int32_t state);
    bool tryTurn(engine::Vector3 along, engine::Vector3 turnTo, float reach, std::int32_t newState);
    void moveTo(engine::Vector3 position, std::int32_t newState);
    engine::Vector3 direction(std::int32_t state) const;

    list_level* walking_ = nullptr;
};

}  // namespace editor
