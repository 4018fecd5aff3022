#pragma once
// The NOT gate: its result is true when port 1 is not true.

#include "play/logic/LogicGate.h"

namespace play {

class NOT : public LogicGate {
public:
    ENGINE_REFLECT(NOT, boolOutput1, meshOutput1, Imput, meshImput, MaterialAktiv, MaterialDeAktiv)

protected:
    bool evaluate() const override { return !boolOutput1; }
    bool hasSecondPort() const override { return false; }
};

}  // namespace play
