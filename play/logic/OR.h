#pragma once
// The OR gate: its result is true when either port is true.

#include "play/logic/LogicGate.h"

namespace play {

class OR : public LogicGate {
public:
    ENGINE_REFLECT(OR, boolOutput1, meshOutput1, boolOutput2, meshOutput2, Imput, meshImput, MaterialAktiv,
                   MaterialDeAktiv)

protected:
    bool evaluate() const override { return boolOutput1 || boolOutput2; }
};

}  // namespace play
