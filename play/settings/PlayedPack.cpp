#include "play/settings/PlayedPack.h"

#include "play/settings/BehaviourHook.h"

namespace play {
namespace {

BehaviourHook<PlayedPack>& hook() {
    static BehaviourHook<PlayedPack> source;
    return source;
}

}  // namespace

void PlayedPack::install(engine::Behaviour& loader, std::function<PlayedPack()> read) {
    hook().install(loader, std::move(read));
}

std::optional<PlayedPack> PlayedPack::current() {
    if (!hook().live()) return std::nullopt;
    return hook()();
}

}  // namespace play
