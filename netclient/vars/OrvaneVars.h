#pragma once
// The synchronised variables of one client entity: registration of the scene object's fields (which then take
// the values the entity was announced with), the owner's sending of changes as code 216, and a relay of the
// variables' change event.

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/common/Event.h"
#include "netclient/messages/MessNetVars.h"
#include "netclient/vars/NetVarField.h"
#include "netclient/vars/NetVars.h"

namespace netclient {

class ClientNetEntity;

class OrvaneVars {
public:
    explicit OrvaneVars(ClientNetEntity& netEntity);
    OrvaneVars(const OrvaneVars&) = delete;
    OrvaneVars& operator=(const OrvaneVars&) = delete;

    // Registers one component's fields (NetVars::Reg); then, when the entity was announced with variables, they
    // are applied to the fields just registered.
    void RegistrationClass(std::span<const NetVarField> target);
    // Once per network frame: for an own entity whose variables changed, sends them as code 216 (external code 0,
    // reliable, channel 0, unencrypted). Nothing for a copy.
    void Update();
    // The next Update sends every sending variable.
    void ForceSync();
    void CallOnChangedValue(std::uint8_t id) { OnChangedValue.Raise(id); }
    // The variables of the entity's announcement, applied at each later RegistrationClass.
    void SetInitVars(const std::optional<InternalMessages::MessNetVars>& initVars) { _initVars = initVars; }
    ::netclient::NetVars& NetVars() { return _netVars; }

    // Raised after a received value for that id was handled.
    Event<std::uint8_t /*id*/> OnChangedValue;

private:
    ClientNetEntity& _netEntity;
    ::netclient::NetVars _netVars;
    std::optional<InternalMessages::MessNetVars> _initVars;
};

}  // namespace netclient
