/*
 * Keeps an entity's registered fields beside their last known values and turns the differences
 * into an outgoing record. Reg fills a list in order and a table from id to list index, through
 * which the id-based methods look fields up. Update compares fresh readings with the known values,
 * while InData passes received bytes through ReadValue to SetValue, which makes them known, so a
 * value just received does not count as a local change.
 */
#include "netclient/vars/NetVars.h"

#include <exception>
#include <string>

#include "netclient/connection/Log.h"
#include "netclient/vars/NetVarCodec.h"

namespace netclient {

// The pointer goes into a vector, so it must not be kept across Reg, whose push_back may move the
// elements; the indexes in byId_ stay valid.
NetVars::Registered* NetVars::find(std::uint8_t id) {
    const std::optional<std::size_t>& index = byId_[id];
    return index ? &_netVars[*index] : nullptr;
}

const NetVars::Registered* NetVars::find(std::uint8_t id) const {
    const std::optional<std::size_t>& index = byId_[id];
    return index ? &_netVars[*index] : nullptr;
}

void NetVars::Reg(std::span<const NetVarField> fields) {
    for (const NetVarField& field : fields) {
        if (find(field.mark.Id)) {
            Log::Error("NetVars", "variable id " + std::to_string(field.mark.Id) + " is already registered");
            continue;
        }
        // Taken before the push, the size is the index the new element will get: 0 for the first
        // field.
        byId_[field.mark.Id] = _netVars.size();
        _netVars.push_back({field, field.read()});
    }
}

bool NetVars::Update() {
    _messNetVars.Clear();
    for (Registered& variable : _netVars) {
        if (!variable.field.mark.SendChanges) continue;
        NetVarValue current = variable.field.read();
        // A setter that stored something other than the received value shows up here as a
        // difference.
        if (!_forced && sameNetVarValue(current, variable.value)) continue;
        _messNetVars.Add(variable.field.mark.Id, NetVarCodec::Encode(current));
        variable.value = std::move(current);
    }
    _forced = false;
    return !_messNetVars.Vars.empty();
}

const Bytes& NetVars::GetSendData() { return _messNetVars.Serialize(); }

const InternalMessages::MessNetVars& NetVars::GetFullMessage() {
    _forced = true;
    Update();
    return _messNetVars;
}

void NetVars::ForceSync() { _forced = true; }

void NetVars::InData(const InternalMessages::MessNetVars& inMessage) {
    for (const InternalMessages::NetVarContainer& container : inMessage.Vars) {
        if (!IsAccept(container.Id)) continue;
        ReadValue(container.Id, container.Data);
        OnChangedValue.Raise(container.Id);
    }
}

void NetVars::ReadValue(std::uint8_t id, const std::optional<Bytes>& data) {
    const Registered* variable = find(id);
    if (!variable || !data) return;
    std::optional<NetVarValue> value = NetVarCodec::Decode(variable->field.type, *data);
    if (!value) return;
    try {
        SetValue(id, *value);
    } catch (const std::exception&) {
        // A setter that refuses the value leaves the variable as it was.
    }
}

bool NetVars::SetValue(std::uint8_t id, const NetVarValue& value) {
    Registered* variable = find(id);
    // The variant's index is zero-based and the codes start at 1: a float has index 6 and code 7.
    if (!variable || value.index() + 1 != static_cast<std::size_t>(variable->field.type)) return false;
    // The write comes first, so a setter that throws leaves the known value untouched.
    variable->field.write(value);
    variable->value = value;
    return true;
}

bool NetVars::IsAccept(std::uint8_t id) const {
    const Registered* variable = find(id);
    return variable && variable->field.mark.AcceptChanges;
}

}  // namespace netclient
