/*
 * Stores the value before raising the event, so a handler reading boolOutput sees the new one.
 */
#include "level/signals/Output.h"

namespace level {

void Output::TriggerOutputEvent() { _OutputEvent.raise(); }

void Output::publish(bool value) {
    boolOutput = value;
    TriggerOutputEvent();
}

}  // namespace level
