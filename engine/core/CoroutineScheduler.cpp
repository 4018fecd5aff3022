/*
 * Drives C++20 coroutines as sequences that each belong to a behaviour. A co_await inside a
 * sequence records a WaitCondition in its promise and suspends; resumePass later tests that
 * condition and has advance resume the frame. Stopping, ending and losing the owner all become
 * flags in the shared CoroutineState, and collectFinished frees the entries once nothing can still
 * be using them. Timed waits find their clock through activeScheduler, which is set while advance
 * runs.
 */
#include "engine/core/CoroutineScheduler.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The scheduler whose sequence is running; waits read their clock through it.
CoroutineScheduler* activeScheduler = nullptr;

// Puts back the previous scheduler rather than null, because a running sequence can start another
// one and must still find its own clock afterwards.
struct ActiveScope {
    CoroutineScheduler* previous;
    explicit ActiveScope(CoroutineScheduler* s) : previous(std::exchange(activeScheduler, s)) {}
    ~ActiveScope() { activeScheduler = previous; }
};

// Needs a sequence being resumed by advance; outside of that activeScheduler is null.
const Clock& activeClock() { return activeScheduler->clock(); }

}  // namespace

std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
    double until = activeClock().timeAsDouble() + w.seconds;
    // The predicate is tested in resumePass, not inside the sequence's own ActiveScope, so it
    // carries the clock with it. A 0.5 s wait begun at 10.0 is over at the first frame pass whose
    // time is 10.5 or more.
    const Clock* clock = &activeClock();
    waiting = {WaitCondition::Kind::Frame, [clock, until] { return clock->timeAsDouble() >= until; }};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
    double until = activeClock().unscaledTimeAsDouble() + w.seconds;
    const Clock* clock = &activeClock();
    waiting = {WaitCondition::Kind::Frame, [clock, until] { return clock->unscaledTimeAsDouble() >= until; }};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
    // An empty condition counts as ready, so the next pass of this kind resumes the sequence.
    waiting = {WaitCondition::Kind::Frame, {}};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(NextFixedStep) {
    waiting = {WaitCondition::Kind::FixedStep, {}};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
    waiting = {WaitCondition::Kind::Frame, std::move(w.condition)};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitWhile w) {
    waiting = {WaitCondition::Kind::Frame, [c = std::move(w.condition)] { return !c(); }};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(const CoroutineHandle& handle) {
    // The lambda shares the state, so the wait stays valid after the other entry is freed. A
    // handle without state counts as finished.
    waiting = {WaitCondition::Kind::Frame, [state = handle.state()] { return !state || state->done; }};
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(Coroutine&& child) {
    // The child lives in the awaiting sequence's suspended frame, so a bare pointer is enough
    // until advance moves the coroutine out.
    awaitedChild = &child;
    waiting = {};
    return {};
}

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->handle) entry->handle.destroy();
        entry->state->done = true;
    }
}

CoroutineHandle CoroutineScheduler::start(Behaviour& owner, Coroutine coroutine) {
    auto entry = std::make_unique<Entry>();
    entry->handle = coroutine.release();
    entry->owner = &owner;
    entry->state = std::make_shared<CoroutineState>();
    CoroutineHandle handle(entry->state);
    if (!entry->handle) {
        entry->state->done = true;
        return handle;
    }
    // The entry sits behind a unique_ptr, so ref stays valid when the first run starts further
    // sequences and entries_ grows.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    if (!advance(ref)) finish(ref);
    return handle;
}

void CoroutineScheduler::stop(const CoroutineHandle& handle) {
    // Only a flag is set, which lets a sequence stop itself: collectFinished passes over a running
    // entry and a later call frees it.
    if (handle.state()) handle.state()->stopped = true;
    collectFinished();
}

void CoroutineScheduler::stopAll(const Behaviour& owner) {
    for (auto& entry : entries_)
        if (entry->owner.get() == &owner) entry->state->stopped = true;
    collectFinished();
}

void CoroutineScheduler::resumeFrame() { resumePass(WaitCondition::Kind::Frame); }
void CoroutineScheduler::resumeFixedStep() { resumePass(WaitCondition::Kind::FixedStep); }

void CoroutineScheduler::resumePass(WaitCondition::Kind kind) {
    // Sequences started during the pass already ran to their first wait; they are looked at next pass.
    ++passDepth_;
    // These raw pointers hold for the whole pass, because collectFinished frees nothing while
    // passDepth_ is above zero.
    std::vector<Entry*> snapshot;
    snapshot.reserve(entries_.size());
    for (auto& entry : entries_) snapshot.push_back(entry.get());
    for (Entry* entry : snapshot) {
        // Tested right before each resume, since an earlier sequence in this pass may have stopped
        // this one or deactivated its owner.
        if (entry->state->done || entry->state->stopped || ownerGone(*entry)) continue;
        auto& promise = entry->handle.promise();
        if (promise.waiting.kind != kind) continue;
        if (promise.waiting.ready && !promise.waiting.ready()) continue;
        if (!advance(*entry)) finish(*entry);
    }
    --passDepth_;
    collectFinished();
}

bool CoroutineScheduler::advance(Entry& entry) {
    ActiveScope scope(this);
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::exception(std::string("Sequence failed: ") + e.what());
        } catch (...) {
            Log::exception("Sequence failed with an unknown error");
        }
        return false;
    }
    if (entry.handle.done()) return false;
    if (promise.awaitedChild) {
        // The child gets its own entry under the same owner and runs to its first wait here. Even
        // if it ends at once, the parent goes on only in a later frame pass.
        Coroutine child = std::move(*promise.awaitedChild);
        promise.awaitedChild = nullptr;
        Behaviour* owner = entry.owner.get();
        CoroutineHandle childHandle = owner ? start(*owner, std::move(child)) : CoroutineHandle();
        promise.waiting = {WaitCondition::Kind::Frame, [state = childHandle.state()] { return !state || state->done; }};
    }
    return true;
}

void CoroutineScheduler::finish(Entry& entry) { entry.state->done = true; }

bool CoroutineScheduler::ownerGone(const Entry& entry) const {
    Behaviour* owner = entry.owner.get();
    return !owner || !owner->gameObject().activeInHierarchy();
}

void CoroutineScheduler::collectFinished() {
    for (auto& entry : entries_) {
        if (entry->running) continue;
        // An inactive owner ends its sequences for good; activating it again does not bring them
        // back.
        if (entry->state->stopped || ownerGone(*entry)) entry->state->done = true;
    }
    // Entries are freed only outside a pass and never while their own frame runs.
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        if (entry->running || !entry->state->done) return false;
        entry->handle.destroy();
        return true;
    });
}

}  // namespace engine
