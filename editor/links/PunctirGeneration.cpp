/*
 * Traces up to four candidate wire paths from the generator's position by probing the physics
 * world for sector cells. start runs start_pos for each variant; start_pos resets the shared walk
 * state (walking_, V3_shek, V3_last_move, poryadok) and repeats walkStep until a step fails or
 * count_shet steps are done. Each accepted move appends to masiv and masivBool together, so both
 * lists keep the same length. walking_ is set only while start_pos runs, so a step called on its
 * own returns false.
 */
#include "editor/links/PunctirGeneration.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/text/NumberText.h"

namespace editor {

namespace {

constexpr float kProbeRadius = 0.1f;
constexpr float kSideStep = 0.001f;
constexpr float kStraightProbe = 0.7f;
// Compared with a squared length, so points closer than 1e-5 units count as the same.
constexpr float kSamePoint = 1e-10f;

// The float text of the coordinate reads as a whole number (no point, no exponent).
bool wholeText(float coordinate) {
    const std::string text = engine::text::floatText(coordinate);
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    return text.size() > digits && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
}

float firstNonZeroAxis(engine::Vector3 up, engine::Vector3 point, bool& found) {
    found = true;
    if (up.x != 0.0f) return point.x;
    if (up.y != 0.0f) return point.y;
    if (up.z != 0.0f) return point.z;
    found = false;
    return 0.0f;
}

bool differs(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() >= kSamePoint; }

}  // namespace

void PunctirGeneration::start() {
    for (std::size_t v = 0; v < variant_vektor.size() && v < 4; ++v) start_pos(v);
}

void PunctirGeneration::start_pos(std::size_t variant) {
    if (variant >= variant_vektor.size()) return;
    list_level& walk = variant_vektor[variant];
    walk.masiv.clear();
    walk.masivBool.clear();
    if (!walk._Transform) return;
    walking_ = &walk;
    const engine::Vector3 up = walk._Transform->up();
    const engine::Vector3 from = transform().position();
    sadasdsad = up * -0.5f;
    bool hasAxis = false;
    const float coordinate = firstNonZeroAxis(up, from, hasAxis);
    // With up (0, 1, 0) and a start at y = 2 the text is "2", so the path begins at y = 2.5 and
    // then lists the start itself. At y = 2.5 the text has a point and nothing is added.
    if (hasAxis && wholeText(coordinate)) {
        walk.masiv.push_back(from + up * 0.5f);
        walk.masivBool.push_back(false);
    }
    walk.masiv.push_back(from);
    walk.masivBool.push_back(false);
    // The walk goes on from the first point, which is the raised one when it was added.
    V3_shek = walk.masiv.front();
    V3_last_move = V3_shek;
    poryadok = 0;
    // A failed step changes nothing, so every later one would fail the same way.
    for (std::int32_t i = 0; i < count_shet; ++i)
        if (!walkStep(poryadok)) break;
    walking_ = nullptr;
}

bool PunctirGeneration::probeCell(engine::Vector3 point) {
    hitColliders = engine::Physics::overlapSphere(point, kProbeRadius, layerMask);
    return std::any_of(hitColliders.begin(), hitColliders.end(),
                       [](const engine::Collider* c) { return c && c->gameObject().compareTag("SectorChild"); });
}

engine::Vector3 PunctirGeneration::direction(std::int32_t state) const {
    const engine::Transform& frame = *walking_->_Transform;
    // The double modulo also brings a negative state into 0 to 3: -1 becomes 3.
    switch (((state % 4) + 4) % 4) {
    case 0: return frame.up();
    case 1: return frame.forward();
    case 2: return -frame.up();
    default: return -frame.forward();
    }
}

// Each state walks along its direction; the first turn bends toward the next state's direction, the second toward
// the previous state's, so the walk goes round outside and inside edges.
bool PunctirGeneration::walkStep(std::int32_t state) {
    if (!walking_ || !walking_->_Transform) return false;
    const engine::Vector3 along = direction(state);
    // Turns are tried before the straight step, because a cell straight ahead must not hide an
    // edge the path has to follow.
    if (tryTurn(along, direction(state + 1), k1, (state + 1) % 4)) return true;
    if (tryTurn(along, direction(state + 3), k2, (state + 3) % 4)) return true;
    const engine::Vector3 ahead = V3_shek + along;
    // Stepping back onto the position before the current one is refused, or the walk could swing
    // between two points.
    if (!probeCell(V3_shek + along * kStraightProbe) || !differs(ahead, V3_last_move)) return false;
    walking_->masiv.push_back(ahead);
    walking_->masivBool.push_back(false);
    moveTo(ahead, state);
    return true;
}

bool PunctirGeneration::tryTurn(engine::Vector3 along, engine::Vector3 turnTo, float reach, std::int32_t newState) {
    // For k1, going up from (0, 0.5, 0) and turning to (0, 0, 1), inside is (0, 0.979, 0.001) and
    // beyond is (0, 0.98, 0.48). Both must touch a sector cell before anything is stored.
    const engine::Vector3 inside = V3_shek + along * reach + turnTo * kSideStep;
    if (!probeCell(inside)) return false;
    const engine::Vector3 beyond = inside + along * kSideStep + turnTo * reach;
    if (!probeCell(beyond) || !differs(beyond, V3_last_move)) return false;
    walking_->masiv.push_back(inside);
    walking_->masivBool.push_back(true);
    walking_->masiv.push_back(beyond);
    walking_->masivBool.push_back(false);
    moveTo(beyond, newState);
    return true;
}

void PunctirGeneration::moveTo(engine::Vector3 position, std::int32_t newState) {
    // The old position must be saved before V3_shek is overwritten, since the check against
    // walking back reads it.
    V3_last_move = V3_shek;
    V3_shek = position;
    poryadok = newState;
}

}  // namespace editor
