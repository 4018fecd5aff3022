/*
 * Carries one call from form to outcome. The constructor checks and posts the form, then hands
 * BackendSystem a weak pointer to the State; from then on each advance either waits, posts again
 * or classifies the finished transfer. finish sets the outcome and carries out the row's failure
 * style. BackendRequest holds the only lasting strong pointer to the State, so destroying it ends
 * the tracking.
 */
#include "frontend/backend/BackendRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/text/NumberText.h"
#include "frontend/backend/BackendAddress.h"
#include "frontend/backend/BackendSystem.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/ErrorReport.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"

namespace frontend {
namespace {

constexpr double kFirstBackoff = 0.25;
constexpr double kLongestBackoff = 10.0;

// Restarts wait 0.25 s, then twice as long each time, at most 10 s, so an unreachable back end is not hammered.
double backoffAfter(int failures) {
    double delay = kFirstBackoff;
    // The first failure gives 0.25, the second 0.5, the sixth 8; the seventh doubles to 16 and is
    // cut to 10. The delay test ends the loop there, however high the count grows.
    for (int i = 1; i < failures && delay < kLongestBackoff; ++i) delay *= 2;
    return std::min(delay, kLongestBackoff);
}

bool matches(const Endpoint& endpoint, const std::vector<FormValue>& values) {
    // The count test keeps the iterator below inside the row's fields. Only kinds are compared, so
    // two swapped Int values pass.
    if (values.size() != endpoint.fieldCount) return false;
    auto field = endpoint.fields().begin();
    for (const FormValue& value : values)
        if (value.kind() != (field++)->kind) return false;
    return true;
}

}  // namespace

struct BackendRequest::State {
    engine::Ref<engine::Behaviour> owner;
    Endpoint endpoint;
    engine::http::Form form;
    engine::http::Request request;
    BackendOutcome outcome = BackendOutcome::Pending;
    std::string reply;
    std::string error;
    int failures = 0;
    double restartAt = -1;  // waiting to post again while not negative

    State(engine::Behaviour& behaviour, const Endpoint& row) : owner(&behaviour), endpoint(row) {}

    std::string name() const { return std::string(endpoint.path.substr(1)); }

    void send(engine::Runtime& runtime) {
        request = runtime.system<engine::http::HttpClient>().post(
            BackendAddress::current() + std::string(endpoint.path), form);
    }

    void advance(engine::Runtime& runtime) {
        // Without its owner a request stays Pending and is not posted again.
        if (outcome != BackendOutcome::Pending || !owner) return;
        // Unscaled time, so slowing or pausing the game's time scale does not stretch a back-off.
        double now = runtime.clock().unscaledTimeAsDouble();
        if (restartAt >= 0) {
            if (now < restartAt) return;
            restartAt = -1;
            send(runtime);
            return;
        }
        if (!request.isDone()) return;
        if (request.result() != engine::http::RequestResult::Success) {
            // Copied out before the request is reset on the next line, since the warning and the
            // error report use it.
            error = request.error();
            request = {};
            if (endpoint.onTransportFailure != FailureStyle::Restart) return finish(BackendOutcome::TransportFailure);
            double delay = backoffAfter(++failures);
            engine::Log::warning(std::string(endpoint.path) + " failed (" + error + "); posting it again in " +
                                 engine::text::floatText(static_cast<float>(delay)) + " s");
            restartAt = now + delay;
            return;
        }
        reply = request.text();
        request = {};
        error.clear();
        if (reply == "error") return finish(BackendOutcome::Refused);
        // The row's single word is accepted before the record check: AddSlotMap's "NOMoney" counts
        // as a reply, and the caller has to tell it from a record.
        if (endpoint.reply == ReplyForm::Record && reply != endpoint.replyName && !PlayerRecord::parse(reply)) {
            engine::Log::warning(std::string(endpoint.path) +
                                 " answered something that is no player record; taken as a refusal");
            return finish(BackendOutcome::Refused);
        }
        finish(BackendOutcome::Replied);
    }

    void finish(BackendOutcome result) {
        // Set before the style is carried out, so that whatever the style starts finds the request
        // done.
        outcome = result;
        FailureStyle style = result == BackendOutcome::TransportFailure ? endpoint.onTransportFailure
                             : result == BackendOutcome::Refused        ? endpoint.onRefusal
                                                                        : FailureStyle::None;
        if (style == FailureStyle::ErrorPage) ErrorPage::show();
        if (style == FailureStyle::Report && owner)
            owner->startCoroutine(VLUtilitu::POSTWebhook(ErrorReport::text(name(), error)));
    }
};

BackendRequest::BackendRequest(engine::Behaviour& owner, const Endpoint& endpoint, const std::vector<FormValue>& values)
    : state_(std::make_shared<State>(owner, endpoint)) {
    if (!matches(endpoint, values)) {
        engine::Log::error(std::string(endpoint.path) + ": the form values do not match the endpoint's fields");
        // Set directly and not through finish, so the row's refusal style is not carried out; send
        // and track are skipped too.
        state_->outcome = BackendOutcome::Refused;
        return;
    }
    auto field = endpoint.fields().begin();
    for (const FormValue& value : values) state_->form.add(std::string((field++)->name), value.text());
    engine::Runtime& runtime = owner.runtime();
    state_->send(runtime);
    runtime.system<BackendSystem>().track(state_);
}

BackendRequest::~BackendRequest() = default;

bool BackendRequest::advance(State& state, engine::Runtime& runtime) {
    state.advance(runtime);
    return state.outcome == BackendOutcome::Pending;
}

bool BackendRequest::isDone() const { return state_->outcome != BackendOutcome::Pending; }

BackendOutcome BackendRequest::outcome() const { return state_->outcome; }

const std::string& BackendRequest::reply() const { return state_->reply; }

std::string BackendRequest::json() const {
    if (state_->endpoint.reply != ReplyForm::List) return state_->reply;
    // With the list field PackData, the body [] becomes {"PackData":[]}. A refusal's body is
    // wrapped as well, so callers have to check replied() before parsing.
    return "{\"" + std::string(state_->endpoint.replyName) + "\":" + state_->reply + "}";
}

const std::string& BackendRequest::error() const { return state_->error; }

}  // namespace frontend
