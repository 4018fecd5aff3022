#pragma once
// A mechanism driven by the sources wired to its input socket 0: once the level is wired (the loader's
// eventSignature) it joins each source's change event and calls OutputEvent on every change; it leaves them all when
// destroyed, so a mechanism destroyed before its sources is never called afterwards.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "level/mechanisms/ObjDataSave.h"
#include "level/signals/Output.h"

namespace play {

class SignalMechanism : public engine::Behaviour {
public:
    engine::Ref<level::ObjDataSave> ObjDataSave;  // found on wake

    // Takes the object data and joins the loader's eventSignature.
    void awake() override;
    void onDestroy() override;

    // Joins the change event of every live source of the mechanism.
    virtual void EventSignature();
    // A source changed.
    virtual void OutputEvent() = 0;

protected:
    // True when some live source in socket 0 is on.
    bool anySourceOn() const;
    // Nothing is wired to socket 0.
    bool unwired() const;
    // The switching rule of the actuators: on when unwired or some source is on. Socket 1 is never read.
    bool isOn() const { return unwired() || anySourceOn(); }

private:
    engine::Event<>::Handle signature_ = 0;
    std::vector<engine::Ref<level::Output>> sources_;
};

}  // namespace play
