#include "play/settings/PlayedPack.h"

#include "engine/core/Ref.h"

namespace play {
namespace {

// The loader that installed the source; a source left behind by an unloaded scene reads as absent.
struct Source {
    engine::Ref<engine::Behaviour> loader;
    std::function<PlayedPack()> read;
};

Source& source() {
    static Source installed;
    return installed;
}

}  // namespace

void PlayedPack::install(engine::Behaviour& loader, std::function<PlayedPack()> read) {
    source() = {&loader, std::move(read)};
}

std::optional<PlayedPack> PlayedPack::current() {
    const Source& s = source();
    if (!s.loader || !s.read) return std::nullopt;
    return s.read();
}

}  // namespace play
