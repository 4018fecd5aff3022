/*
 * Remembers the sources it joined, so that stop() reaches them without the node; the owner passed
 * to stop() must be the one given to listen(), because the events are left by owner and the list
 * is emptied regardless.
 */
#include "play/mechanisms/SourceListener.h"

namespace play {

void SourceListener::listen(const level::Output& node, const void* owner, const std::function<void()>& handler) {
    for (const engine::Ref<level::Output>& source : node.output1) {
        if (!source) continue;
        source->_OutputEvent.subscribe(handler, owner);
        sources_.push_back(source);
    }
}

void SourceListener::stop(const void* owner) {
    for (const engine::Ref<level::Output>& source : sources_)
        if (source) source->_OutputEvent.unsubscribeOwner(owner);
    sources_.clear();
}

bool SourceListener::anyOn(const level::Output& node) {
    for (const engine::Ref<level::Output>& source : node.output1)
        if (source && source->boolOutput) return true;
    return false;
}

}  // namespace play
