/*
 * Simulates an advert service on one shared State: requests change it and queue their outcomes as
 * Pending calls, which AdvertPump runs in afterUpdate. Initialization has to succeed before a load
 * can, and a load has to be delivered before its placement can be shown. One placement shows at a
 * time, and the pump counts it down. Listeners are held as raw pointers, so they must outlive
 * their queued calls.
 */
#include "engine/platform/RewardedAdverts.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Pending {
    // Only compared by address, so that forget can find the calls queued for a listener.
    const RewardedAdverts::Listener* listener;
    std::function<void()> call;
};

struct Showing {
    std::string placement;
    RewardedAdverts::Listener* listener = nullptr;
    float remaining = 0;
};

struct State {
    RewardedAdverts::Behaviour behaviour;
    bool initialized = false;
    std::string gameId;
    bool testMode = false;
    int loadFailuresLeft = 0;
    std::set<std::string> loaded;
    std::vector<Pending> pending;
    std::optional<Showing> showing;
};

State& state() {
    static State s;
    return s;
}

// Delivers the stand-in's outcomes from the frame loop, as the platform's service calls back on the main thread.
class AdvertPump : public FrameSystem {
public:
    void afterUpdate(Runtime& runtime) override {
        State& s = state();
        // The countdown comes before the queue is taken, so a video that ends in this update
        // reports its completion in the same pass.
        if (s.showing) {
            s.showing->remaining -= runtime.clock().unscaledDeltaTime();
            if (s.showing->remaining <= 0) finishShowing(RewardedAdverts::ShowCompletionState::Completed);
        }
        // Callbacks may call load or show, which append to pending; running them from a separate
        // list keeps the loop valid and leaves the new calls for the next update.
        std::vector<Pending> due = std::move(s.pending);
        s.pending.clear();
        for (Pending& p : due) p.call();
    }

    static void finishShowing(RewardedAdverts::ShowCompletionState completion) {
        State& s = state();
        if (!s.showing) return;
        // Copied before the reset because the queued call still needs the placement and listener;
        // by the time it runs, nothing is showing and the listener may show again.
        Showing ended = *s.showing;
        s.showing.reset();
        // A video watched to its end is used up; a skipped one may be shown again.
        if (completion == RewardedAdverts::ShowCompletionState::Completed) s.loaded.erase(ended.placement);
        later(ended.listener, [ended, completion] { ended.listener->OnAdShowComplete(ended.placement, completion); });
    }

    static void later(const RewardedAdverts::Listener* listener, std::function<void()> call) {
        Runtime::current().system<AdvertPump>();
        state().pending.push_back({listener, std::move(call)});
    }
};

}  // namespace

void RewardedAdverts::configure(Behaviour behaviour) {
    // Also discards queued calls and the game id, so initialize has to be called again afterwards.
    state() = State{};
    state().behaviour = behaviour;
    state().loadFailuresLeft = behaviour.loadFailures;
}

void RewardedAdverts::initialize(const std::string& id, bool test, Listener* listener) {
    State& s = state();
    s.gameId = id;
    s.testMode = test;
    if (!listener) return;
    if (s.behaviour.initializationFails) {
        AdvertPump::later(listener, [listener] {
            listener->OnInitializationFailed(FailureKind::Initialization, "the advert service is not available");
        });
        return;
    }
    // Set at once, not on delivery, so a load made right after initialize in the same frame is
    // accepted.
    s.initialized = true;
    AdvertPump::later(listener, [listener] { listener->OnInitializationComplete(); });
}

void RewardedAdverts::load(const std::string& placement, Listener* listener) {
    State& s = state();
    if (!listener) return;
    if (!s.initialized || s.loadFailuresLeft > 0) {
        // Loads made before initialization fail without using up the scripted failures: with
        // loadFailures at 2, the first two loads after it fail and the third succeeds.
        if (s.initialized) --s.loadFailuresLeft;
        AdvertPump::later(listener, [listener, placement] {
            listener->OnAdFailedToLoad(placement, FailureKind::Load, "no advert could be loaded");
        });
        return;
    }
    AdvertPump::later(listener, [listener, placement] {
        // Marked as loaded only on delivery, so a show in the same frame as a first load still
        // fails.
        state().loaded.insert(placement);
        listener->OnAdLoaded(placement);
    });
}

void RewardedAdverts::show(const std::string& placement, Listener* listener) {
    State& s = state();
    if (!listener) return;
    if (s.showing || s.loaded.count(placement) == 0) {
        AdvertPump::later(listener, [listener, placement] {
            listener->OnAdShowFailure(placement, FailureKind::Show, "the placement is not ready");
        });
        return;
    }
    // The start call is queued before any completion can be, so even with showSeconds at 0 the
    // listener hears the start first.
    s.showing = Showing{placement, listener, s.behaviour.showSeconds};
    AdvertPump::later(listener, [listener, placement] { listener->OnAdShowStart(placement); });
}

void RewardedAdverts::skip() { AdvertPump::finishShowing(ShowCompletionState::Skipped); }

void RewardedAdverts::forget(const Listener* listener) {
    State& s = state();
    std::erase_if(s.pending, [listener](const Pending& p) { return p.listener == listener; });
    // Ends the video without a completion call; the placement stays loaded and can be shown again.
    if (s.showing && s.showing->listener == listener) s.showing.reset();
}

std::string RewardedAdverts::placeholderText() {
    const State& s = state();
    return s.showing ? "Advert: " + s.showing->placement : std::string();
}

bool RewardedAdverts::isShowing() { return state().showing.has_value(); }

bool RewardedAdverts::isInitialized() { return state().initialized; }

const std::string& RewardedAdverts::gameId() { return state().gameId; }

bool RewardedAdverts::testMode() { return state().testMode; }

}  // namespace engine
