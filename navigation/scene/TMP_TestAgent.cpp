/*
 * Exercises the path service in a loop: a request goes out when the agent is enabled, and each
 * answer is logged, stored and followed by the next request. When a request cannot be made,
 * _waiting stays set and update tries again on the next frame. Answers come back through the relay
 * created in awake, which therefore has to run before the first request.
 */
#include "navigation/scene/TMP_TestAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/render/DebugDraw.h"
#include "engine/text/NumberText.h"
#include "navigation/request/PathStatusName.h"
#include "navigation/scene/Extensions.h"
#include "navigation/scene/OrvaneMapBaker.h"

#include <memory>
#include <string>

namespace navigation {

// The agent holds the only lasting strong reference to its relay and the map gets a weak one, so a
// pending request does not keep the agent alive.
struct TMP_TestAgent::Relay : IOrvanePathResult {
    engine::Ref<TMP_TestAgent> agent;
    void OnOrvanePathResult(const OrvanePath& path) override {
        if (agent) agent->OnOrvanePathResult(path);
    }
};

void TMP_TestAgent::awake() {
    _listener = std::make_shared<Relay>();
    _listener->agent = this;
}

void TMP_TestAgent::start() { FindBakerAndMask(); }

void TMP_TestAgent::onEnable() {
    FindBakerAndMask();
    Request();
}

void TMP_TestAgent::update() {
    if (_waiting) Request();
    engine::Vector3 from = transform().position();
    for (const WorkNode& node : _result.Nodes) {
        const engine::Vector3 to = Extensions::GetPosition(node);
        engine::DebugDraw::line(from, to, engine::Color::white());
        from = to;
    }
}

void TMP_TestAgent::FindBakerAndMask() {
    _baker = gameObject().scene().findObjectOfType<OrvaneMapBaker>();
    // Starting from a new mask keeps layers from piling up, since both start and onEnable come
    // through here.
    _mask = NavigationMask();
    _mask.AddLayer(layers);
}

void TMP_TestAgent::Request() {
    // A request on a map that is not started yet would be lost when the baker loads its file over it.
    if (!_baker) _baker = gameObject().scene().findObjectOfType<OrvaneMapBaker>();
    // The order matters: the baker is tested before its map is read.
    _waiting = !_baker || !_baker->Map->Started() || !endPoint;
    if (_waiting) return;
    _mask.EndPointAllowance = endPointAllowance;
    // The search compares this with the height difference between two linked nodes, so 1 allows a
    // step of 1 unit, not of one degree.
    _mask.MaxLiftAngle = angle;
    _mask.MaxIteration = maxIteration;
    _mask.Lianer = line;
    _mask.IgnoreCash = cashe;
    _mask.IgnoreCost = _ignoreCost;
    _mask.PreLiner = _preLine;
    // Restarted before the call, so the logged time covers the whole request.
    _sinceRequest.restart();
    _waiting = !Extensions::GetPath(*_baker->Map, transform().position(), endPoint->position(),
                                    std::weak_ptr<IOrvanePathResult>(_listener), &_mask);
}

void TMP_TestAgent::OnOrvanePathResult(const OrvanePath& path) {
    using engine::text::floatText;
    using engine::text::intText;
    const PathDiagnostics& times = path.Diagnostics;
    const OrvaneMap& map = *_baker->Map;
    engine::Log::info(std::string(PathStatusName(path.Status)) + " " +
                      floatText(static_cast<float>(_sinceRequest.elapsedSeconds())) +
                      "  wait:" + floatText(times.WaitTime) + "  PreLine:" + floatText(times.PreLineTime) +
                      "  Find:" + floatText(times.PathFindingTime) + "  Liner:" + floatText(times.LianerTime) +
                      " -->" + intText(map.RequestCont()) + " / " + intText(map.ResponseCont()));
    // Request comes last because it restarts the stopwatch whose time was just logged.
    _result = path;
    Request();
}

}  // namespace navigation
