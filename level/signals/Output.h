#pragma once
// The signal node of a source, gate or mechanism: the owner's value and, for a receiver, the nodes wired to its two
// input sockets. The map's links fill the socket lists when the level is built.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace level {

class Output : public engine::Component {
public:
    using OutputEvent = engine::Event<>;

    // Nodes wired to input socket 0; a destroyed node reads as absent.
    std::vector<engine::Ref<Output>> output1;
    // Nodes wired to input socket 1; only two-input gates read it.
    std::vector<engine::Ref<Output>> output2;
    bool boolOutput = false;
    // Raised by the owner when it publishes its value.
    OutputEvent _OutputEvent;

    // Raises _OutputEvent once; with no listener nothing happens.
    void TriggerOutputEvent();
    // Sets the value and raises the event: how a source publishes each switch.
    void publish(bool value);

    ENGINE_REFLECT(Output, boolOutput)
};

}  // namespace level
