/*
 * Runs one endless coroutine from start that steps two optional objects through four on/off
 * states, 20 seconds a round (4 x 5 s); each step sets both, so no earlier state carries over.
 */
#include "play/decor/Lights.h"

namespace play {

void Lights::start() { startCoroutine(cycle()); }

void Lights::show(bool first, bool second) {
    if (light0) light0->setActive(first);
    if (light1) light1->setActive(second);
}

engine::Coroutine Lights::cycle() {
    for (;;) {
        show(true, true);
        co_await engine::WaitForSeconds{kStateSeconds};
        show(false, true);
        co_await engine::WaitForSeconds{kStateSeconds};
        show(true, false);
        co_await engine::WaitForSeconds{kStateSeconds};
        show(false, false);
        co_await engine::WaitForSeconds{kStateSeconds};
    }
}

}  // namespace play
