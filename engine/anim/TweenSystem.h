#pragma once
// Runs a runtime's tweens once per frame after the timed sequences and invocations, in scaled game time, in the
// order they were made. A tween made during that pass first runs the next frame.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/Interpolation.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenState.h"
#include "engine/core/FrameSystem.h"

namespace engine {
class Object;
class Runtime;

class TweenSystem final : public FrameSystem {
public:
    // The runtime's tween system.
    static TweenSystem& of(Runtime& runtime);

    // A tween of the value behind `getter` and `setter` from its value when the tween starts to `end` over
    // `duration` seconds. While `target` (when given) lives; once it is destroyed the tween stops without calling
    // anything. A duration of 0 sets the end value on the tween's first frame.
    template <Tweenable T>
    Tween to(Object* target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return add<T, Interpolation<T>>(target, std::move(getter), std::move(setter), end, duration);
    }

    // The same with its own blend (a type with `static T blend(T a, T b, float t)`).
    template <class T, class Blend>
    Tween add(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        auto state =
            std::make_shared<ValueTween<T, Blend>>(target, std::move(getter), std::move(setter), end, duration);
        tweens_.push_back(state);
        return Tween(std::move(state));
    }

    // Kills every tween of `target` (see Tween::kill); returns how many were running.
    int kill(const Object& target, bool complete = false);
    // Tweens waiting or running.
    std::size_t activeCount() const;

    void afterUpdate(Runtime& runtime) override;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
