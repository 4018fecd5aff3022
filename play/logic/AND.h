#pragma once
// The AND gate: its result is true when both ports are true.

#include "play/logic/LogicGate.h"

namespace play {

class AND : public LogicGate {
public:
    ENGINE_REFLECT(AND, boolOutput1, meshOutput1, boolOutput2, meshOutput2, Imput, meshImput, MaterialAktiv,
                   MaterialDeAktiv)

protected:
    bool evaluate() const override { return boolOutput1 && boolOutput2; }
};

}  // namespace play
