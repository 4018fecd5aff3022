#pragma once
// The synchronised variables of one entity: each registered field with its mark and its last known value (taken
// at registration, then the value last sent or received). Once per network frame Update collects the sending
// variables whose value changed into one record; InData writes received values into the accepting ones. Main
// thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "netclient/common/Event.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/MessNetVars.h"
#include "netclient/vars/NetVarField.h"
#include "netclient/vars/NetVarValue.h"

namespace netclient {

class NetVars {
public:
    using varType = ::netclient::varType;

    NetVars() = default;
    NetVars(const NetVars&) = delete;
    NetVars& operator=(const NetVars&) = delete;

    // Registers the fields of one object in their order, taking their current values as known; may be called
    // for several objects of one entity. A field whose id is already registered is skipped with an error log.
    void Reg(std::span<const NetVarField> fields);
    // Collects, in registration order, the sending variables whose value differs from the known one (all of them
    // after ForceSync) into the outgoing record, and makes their values known. True when it collected any.
    bool Update();
    // The outgoing record's bytes.
    const Bytes& GetSendData();
    // Every sending variable with its current value (an Update as after ForceSync).
    const InternalMessages::MessNetVars& GetFullMessage();
    // The next Update collects every sending variable, changed or not.
    void ForceSync();
    // For each variable of the message in order: skipped when its id is not registered or not accepting;
    // otherwise its value is decoded and written (ReadValue), and OnChangedValue is raised, also when the value
    // did not decode.
    void InData(const InternalMessages::MessNetVars& inMessage);
    // Decodes the bytes by the id's type and applies them (SetValue); absent or undecodable bytes, or an
    // unregistered id, change nothing.
    void ReadValue(std::uint8_t id, const std::optional<Bytes>& data);
    // Makes the value known and writes it into the field. False, changing nothing, for an unregistered id or a
    // value of another type.
    bool SetValue(std::uint8_t id, const NetVarValue& value);
    // The accept flag of a registered id; false for an unregistered one.
    bool IsAccept(std::uint8_t id) const;

    // After a received value for that id was handled.
    Event<std::uint8_t /*id*/> OnChangedValue;

private:
    struct Registered {
        NetVarField field;
        NetVarValue value;  // the known value
    };

    Registered* find(std::uint8_t id);
    const Registered* find(std::uint8_t id) const;

    std::vector<Registered> _netVars;                     // in registration order
    std::array<std::optional<std::size_t>, 256> byId_{};  // index into _netVars
    InternalMessages::MessNetVars _messNetVars;
    bool _forced = false;
};

}  // namespace netclient
