/*
 * Asks the current runtime for its active scene on every call.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace engine {

RenderSettings& RenderSettings::active() { return of(Runtime::current().activeScene()); }

}  // namespace engine
