#pragma once
// A scene test of the path service: asks the scene's baker map for a path from its own position to endPoint,
// logs each answer with its timings and asks again at once, and draws the last path every frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Stopwatch.h"
#include "engine/reflect/Reflect.h"
#include "navigation/map/NavigationMask.h"
#include "navigation/map/PreLinerType.h"
#include "navigation/request/IOrvanePathResult.h"
#include "navigation/request/OrvanePath.h"
#include "navigation/scene/NavigationCodecs.h"

namespace navigation {

class OrvaneMapBaker;

class TMP_TestAgent : public engine::Behaviour, public IOrvanePathResult {
public:
    engine::Ref<engine::Transform> endPoint;
    std::vector<std::uint8_t> layers;
    float angle = 1;
    int maxIteration = 10000;
    bool line = true;
    // Copied into the mask's IgnoreCash.
    bool cashe = true;
    bool _ignoreCost = false;
    float endPointAllowance = 0;
    PreLinerType _preLine = PreLinerType::OneLayer;
    ENGINE_REFLECT(TMP_TestAgent, endPoint, layers, angle, maxIteration, line, cashe, _ignoreCost, endPointAllowance,
                   _preLine)

    void awake() override;
    // Finds the baker and builds the mask.
    void start() override;
    // The same, then a request.
    void onEnable() override;
    // A request that waited for the baker's map to start goes out; the last path is drawn.
    void update() override;

    // Logs and keeps the answer, then asks again.
    void OnOrvanePathResult(const OrvanePath& path) override;

    // The last answer; status None before the first.
    const OrvanePath& Result() const { return result_; }

private:
    void FindBakerAndMask();
    // Asks for a path once the baker's map is started; until then the request waits for update.
    void Request();

    engine::Ref<OrvaneMapBaker> baker_;
    NavigationMask mask_;
    OrvanePath result_;
    engine::Stopwatch sinceRequest_;
    bool waiting_ = false;
    // What the map holds, weakly, as the listener: it passes answers on while this behaviour lives, so an answer
    // that arrives once the agent is destroyed goes nowhere.
    struct Relay;
    std::shared_ptr<Relay> listener_;
};

}  // namespace navigation
