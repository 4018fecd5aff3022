/*
 * Defines the one builder reference that all wire users share.
 */
#include "level/wires/WireBuilder.h"

namespace level {

engine::Ref<WireBuilder> WireBuilder::curveLineRenderer;

}  // namespace level
