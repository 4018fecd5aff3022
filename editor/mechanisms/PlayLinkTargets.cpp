/*
 * Defines the loader reference and the map-loaded event that all mechanisms share.
 */
#include "editor/mechanisms/PlayLinkTargets.h"

namespace editor {

engine::Ref<PlayLinkTargets> PlayLinkTargets::current;
engine::Event<> PlayLinkTargets::mapGenerationFinish;

}  // namespace editor
