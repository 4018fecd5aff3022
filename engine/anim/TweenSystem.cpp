#include "engine/anim/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

TweenSystem& TweenSystem::of(Runtime& runtime) { return runtime.system<TweenSystem>(); }

int TweenSystem::kill(const Object& target, bool complete) {
    int killed = 0;
    // A completion may make or kill tweens, so walk a copy.
    std::vector<std::shared_ptr<TweenState>> running = tweens_;
    for (const auto& tween : running)
        if (!tween->done() && tween->target() == &target) {
            tween->kill(complete);
            ++killed;
        }
    return killed;
}

std::size_t TweenSystem::activeCount() const {
    auto running = std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done(); });
    return static_cast<std::size_t>(running);
}

void TweenSystem::afterUpdate(Runtime& runtime) {
    float deltaTime = runtime.clock().deltaTime();
    std::vector<std::shared_ptr<TweenState>> running = tweens_;
    for (const auto& tween : running) {
        bool threw = true;
        Runtime::guard([&] {
            tween->advance(deltaTime);
            threw = false;
        });
        // A getter or setter that throws would throw every frame: the tween ends after the one logged exception.
        if (threw) tween->kill(false);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->done(); });
}

}  // namespace engine
