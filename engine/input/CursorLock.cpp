/*
 * Looks up the cursor lock belonging to the current runtime.
 */
#include "engine/input/CursorLock.h"

#include "engine/core/Runtime.h"

namespace engine {

CursorLock& CursorLock::current() { return Runtime::current().system<CursorLock>(); }

}  // namespace engine
