/*
 * Sets a node's value before raising its event, so listeners read the new one.
 */
#include "play/signals/Output.h"

namespace play {

void Output::TriggerOutputEvent() { _OutputEvent.raise(); }

void Output::publish(bool value) {
    boolOutput = value;
    TriggerOutputEvent();
}

}  // namespace play
