/*
 * Seeds the shared generator from the wall's position, then makes every choice from that one
 * sequence, so the order and number of draws decide what is shown.
 */
#include "play/decor/WallRandomaizer.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace play {

namespace {

void showAll(const WallRandomaizer::obj& group, bool shown) {
    for (const engine::Ref<engine::GameObject>& member : group._obj)
        if (member) member->setActive(shown);
}

}  // namespace

// With a count of 4, 0.1 gives 1 (below 0.25) and 0.8 gives 0, as it is not below 0.75.
std::size_t WallRandomaizer::pick(float v, std::size_t count) {
    for (std::size_t i = 1; i < count; ++i)
        if (v < static_cast<float>(i) / static_cast<float>(count)) return i;
    return 0;
}

void WallRandomaizer::awake() {
    const engine::Vector3 p = transform().position();
    engine::Random::initState(static_cast<std::uint32_t>(engine::math::roundToInt(p.x + p.y + p.z)));
    for (const obj& group : objAll) showAll(group, false);
    if (objAll.empty()) return;
    for (int pass = 0; pass < engine::Random::range(0, maxRandomViev); ++pass) {
        const obj& group = objAll[pick(engine::Random::value(), objAll.size())];
        // A group chosen twice ends with only its latest member shown.
        showAll(group, false);
        // Drawn before the empty check, so an empty group uses up as many random values as a
        // filled one.
        const float w = engine::Random::value();
        if (group._obj.empty()) continue;
        const engine::Ref<engine::GameObject>& member = group._obj[pick(w, group._obj.size())];
        if (member) member->setActive(true);
    }
}

}  // namespace play
