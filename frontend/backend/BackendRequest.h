#pragma once
// One back-end call by the game's request convention, awaited from a sequence:
//
//     BackendRequest request(*this, endpoints::AddMoneyAdvert, {25, record->id});
//     co_await request;
//     if (!request.replied()) co_return;
//     PlayerRecord::store(request.reply());
//
// The form holds the values in the row's field order and goes to the base address (BackendAddress) + path. The
// outcome is a transport failure (no reply, or any HTTP error status), a refusal (the body "error", or a body
// that should be a player record and is not one) or a reply. The row's failure style is carried out here before
// the request reads as done: a restarting row posts the same form again after a back-off and is done only with a
// refusal or a reply; an error-page row shows the error page; a reporting row posts the error report on the
// owner. Destroying the request (its sequence ended) releases it and stops any restart.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "frontend/backend/Endpoint.h"
#include "frontend/backend/FormValue.h"

namespace frontend {

enum class BackendOutcome { Pending, TransportFailure, Refused, Replied };

class BackendRequest {
public:
    // Posts at once. Values that do not match the row's fields in number and kind are a programming error: it is
    // logged and the request is refused without being sent.
    BackendRequest(engine::Behaviour& owner, const Endpoint& endpoint, const std::vector<FormValue>& values);
    ~BackendRequest();
    BackendRequest(const BackendRequest&) = delete;
    BackendRequest& operator=(const BackendRequest&) = delete;

    bool isDone() const;
    BackendOutcome outcome() const;
    bool replied() const { return outcome() == BackendOutcome::Replied; }
    // The body exactly as received (also of a refusal); "" after a transport failure.
    const std::string& reply() const;
    // The text to parse: the body, wrapped as {"<list field>":<body>} for the rows whose reply is a list.
    std::string json() const;
    // Why the last transport failure happened; "" otherwise.
    const std::string& error() const;

    struct State;

private:
    friend class BackendSystem;
    // Moves the request along after a frame's completions; false once it is done.
    static bool advance(State& state, engine::Runtime& runtime);

    std::shared_ptr<State> state_;
};

}  // namespace frontend
