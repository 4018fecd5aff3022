/*
 * Gives the shared builder reference its single storage, empty until a builder wakes.
 */
#include "editor/wires/WireBuilder.h"

namespace editor {

engine::Ref<WireBuilder> WireBuilder::curveLineRenderer;

}  // namespace editor
