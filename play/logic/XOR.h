#pragma once
// The XOR gate: its result is true when exactly one port is true.

#include "play/logic/LogicGate.h"

namespace play {

class XOR : public LogicGate {
public:
    ENGINE_REFLECT(XOR, boolOutput1, meshOutput1, boolOutput2, meshOutput2, Imput, meshImput, MaterialAktiv,
                   MaterialDeAktiv)

protected:
    bool evaluate() const override { return boolOutput1 != boolOutput2; }
};

}  // namespace play
