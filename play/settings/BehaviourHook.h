#pragma once
// A call that another module installs for the hub and that counts only while the behaviour that installed it
// lives, so a hook left behind by an unloaded scene reads as absent instead of reaching a dead object.

#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace play {

template <class Result>
class BehaviourHook {
public:
    // Replaces any earlier hook.
    void install(engine::Behaviour& owner, std::function<Result()> call) {
        owner_ = &owner;
        call_ = std::move(call);
    }
    // True while a hook is installed and its owner lives.
    bool live() const { return owner_ && call_; }
    // Runs the hook; only while live().
    Result operator()() const { return call_(); }

private:
    engine::Ref<engine::Behaviour> owner_;
    std::function<Result()> call_;
};

}  // namespace play
