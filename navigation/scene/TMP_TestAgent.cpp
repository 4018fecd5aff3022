/*
 * Keeps a path request going round. Request fills the mask and hands the map a weak listener, the
 * answer comes back through Relay to OnOrvanePathResult, and that keeps it and calls Request
 * again. waiting_ marks a request that could not go out, which update retries each frame. awake
 * has to run before the first Request, as it makes the listener.
 */
#include "navigation/scene/TMP_TestAgent.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/render/DebugDraw.h"
#include "engine/text/NumberText.h"
#include "navigation/request/PathStatusName.h"
#include "navigation/scene/Extensions.h"
#include "navigation/scene/OrvaneMapBaker.h"

namespace navigation {

struct TMP_TestAgent::Relay : IOrvanePathResult {
    engine::Ref<TMP_TestAgent> agent;
    void OnOrvanePathResult(const OrvanePath& path) override {
        if (agent) agent->OnOrvanePathResult(path);
    }
};

void TMP_TestAgent::awake() {
    listener_ = std::make_shared<Relay>();
    listener_->agent = this;
}

void TMP_TestAgent::start() { FindBakerAndMask(); }

void TMP_TestAgent::onEnable() {
    FindBakerAndMask();
    Request();
}

void TMP_TestAgent::update() {
    if (waiting_) Request();
    engine::Vector3 from = transform().position();
    for (const WorkNode& node : result_.Nodes) {
        const engine::Vector3 to = Extensions::GetPosition(node);
        // The first segment starts at the agent's present position, not at the one the path was
        // asked from.
        engine::DebugDraw::line(from, to, engine::Color::white());
        from = to;
    }
}

void TMP_TestAgent::FindBakerAndMask() {
    baker_ = gameObject().scene().findObjectOfType<OrvaneMapBaker>();
    // Starts from a fresh mask, so layers added by an earlier call do not pile up.
    mask_ = NavigationMask();
    mask_.AddLayer(layers);
}

void TMP_TestAgent::Request() {
    // A request on a map that is not started yet would be lost when the baker loads its file over it.
    if (!baker_) baker_ = gameObject().scene().findObjectOfType<OrvaneMapBaker>();
    waiting_ = !baker_ || !baker_->Map->Started() || !endPoint;
    if (waiting_) return;
    // Copied for each request, so a changed field counts from the next one; layers is read only in
    // FindBakerAndMask.
    mask_.EndPointAllowance = endPointAllowance;
    mask_.MaxLiftAngle = angle;
    mask_.MaxIteration = maxIteration;
    mask_.Lianer = line;
    mask_.IgnoreCash = cashe;
    mask_.IgnoreCost = _ignoreCost;
    mask_.PreLiner = _preLine;
    sinceRequest_.restart();
    // A false return leaves waiting_ set, so the next update asks again.
    waiting_ = !Extensions::GetPath(*baker_->Map, transform().position(), endPoint->position(),
                                    std::weak_ptr<IOrvanePathResult>(listener_), &mask_);
}

void TMP_TestAgent::OnOrvanePathResult(const OrvanePath& path) {
    using engine::text::floatText;
    using engine::text::intText;
    const PathDiagnostics& times = path.Diagnostics;
    const OrvaneMap& map = *baker_->Map;
    engine::Log::info(std::string(PathStatusName(path.Status)) + " " +
                      floatText(static_cast<float>(sinceRequest_.elapsedSeconds())) +
                      "  wait:" + floatText(times.WaitTime) + "  PreLine:" + floatText(times.PreLineTime) +
                      "  Find:" + floatText(times.PathFindingTime) + "  Liner:" + floatText(times.LianerTime) + " -->" +
                      intText(map.RequestCont()) + " / " + intText(map.ResponseCont()));
    result_ = path;
    // Comes after the log, since Request restarts the stopwatch the log reads.
    Request();
}

}  // namespace navigation
