#pragma once
// Whether the mouse cursor is locked: captured by the window and hidden, with only its motion counting (for
// looking around in play), or free over the screen. One per runtime; the desktop input applies it.

#include "engine/core/FrameSystem.h"

namespace engine {

class CursorLock : public FrameSystem {
public:
    // The cursor lock of the current runtime.
    static CursorLock& current();

    bool locked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

private:
    bool locked_ = false;
};

}  // namespace engine
