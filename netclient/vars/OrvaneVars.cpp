/*
 * Joins one entity's NetVars to its network messages, with values flowing in at registration and
 * out once per frame.
 */
#include "netclient/vars/OrvaneVars.h"

#include "netclient/entities/ClientNetEntity.h"

namespace netclient {

OrvaneVars::OrvaneVars(ClientNetEntity& netEntity) : _netEntity(netEntity) {
    _netVars.OnChangedValue.Subscribe([this](std::uint8_t id) { CallOnChangedValue(id); });
}

void OrvaneVars::RegistrationClass(std::span<const NetVarField> target) {
    _netVars.Reg(target);
    if (_initVars) _netVars.InData(*_initVars);
}

void OrvaneVars::Update() {
    // Ownership is tested first, because NetVars::Update makes changed values known and would use
    // them up on a copy without sending.
    if (!_netEntity.IsMy() || !_netVars.Update()) return;
    _netEntity.SendMessage(InternalMessageCodes::netEntityOrvaneVars, 0, DataView(_netVars.GetSendData()),
                           OrvaneDeliveryType::reliable, false, 0);
}

void OrvaneVars::ForceSync() { _netVars.ForceSync(); }

}  // namespace netclient
