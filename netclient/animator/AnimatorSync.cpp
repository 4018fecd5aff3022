/*
 * Carries animator parameters from the owner of a net entity to its other copies. On the owner,
 * setters store a value and mark its slot, and Sync writes the marked slots as index and value
 * pairs closed by an end byte. Elsewhere Deserrialize reads such a stream and apply stores the
 * values and passes them to the receiver. The stream holds no types, so both sides must register
 * the same slots with the same types first.
 */
#include "netclient/animator/AnimatorSync.h"

#include <cmath>
#include <limits>
#include <string>

#include "netclient/entities/ClientNetEntity.h"
#include "netclient/messages/DecodeError.h"

namespace netclient {
namespace {

// Can't clash with a slot index: the slot count is a byte, so the highest index is 254.
constexpr std::uint8_t kEndOfStream = 255;
constexpr auto kNeverRegistered = static_cast<FastType>(0);

// The integer of a stored float, saturated: the float of the largest int is already out of the int range, where
// a plain conversion is undefined.
std::int32_t toInt(float value) {
    // NaN fails both range tests below and would otherwise reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

AnimatorSync::AnimatorSync(std::shared_ptr<ClientNetEntity> entity, std::uint8_t slots, IAnimatorSync& receiver)
    : netEntity(std::move(entity)),
      count(slots),
      floats(slots, 0.0f),
      bools(slots, false),
      sends(slots, false),
      types(slots, kNeverRegistered),
      userInterface(receiver) {
    netEntity->animatorSync = this;
}

AnimatorSync::~AnimatorSync() {
    // Another sync may have put itself on the entity since; its pointer must stay.
    if (netEntity->animatorSync == this) netEntity->animatorSync = nullptr;
}

// Sets a slot's type and starting value without marking it, so registering alone sends nothing.
// Ids outside the slots are ignored.
void AnimatorSync::regSlot(int id, FastType type, float number, bool flag) {
    if (!inSlots(id)) return;
    const auto slot = static_cast<std::size_t>(id);
    types[slot] = type;
    floats[slot] = number;
    bools[slot] = flag;
}

void AnimatorSync::RegParameter(int id, float value) { regSlot(id, FastType::_float, value, false); }

void AnimatorSync::RegParameter(int id, int value) { regSlot(id, FastType::_int, static_cast<float>(value), false); }

void AnimatorSync::RegParameter(int id, bool value) { regSlot(id, FastType::_bool, 0, value); }

void AnimatorSync::RegTrigger(int id, bool value) { regSlot(id, FastType::_trigger, 0, value); }

void AnimatorSync::setNumber(int id, float value) {
    if (!inSlots(id)) return;
    const auto slot = static_cast<std::size_t>(id);
    // Compares with the stored value, which moves only when a change is accepted, so slow drift
    // still adds up: with a threshold of 0.1 and 1.0 stored, 1.06 is dropped but a following 1.12
    // is taken. The negated test also drops a NaN difference.
    if (!(std::fabs(value - floats[slot]) > threshold)) return;
    floats[slot] = value;
    sends[slot] = true;
    send = true;
}

void AnimatorSync::setFlag(int id, bool value) {
    if (!inSlots(id)) return;
    const auto slot = static_cast<std::size_t>(id);
    // Only a change marks the slot, so a trigger already stored as true must go back to false
    // before setting it marks it again.
    if (bools[slot] == value) return;
    bools[slot] = value;
    sends[slot] = true;
    send = true;
}

void AnimatorSync::SetValue(int id, float value) { setNumber(id, value); }

void AnimatorSync::SetValue(int id, int value) { setNumber(id, static_cast<float>(value)); }

void AnimatorSync::SetValue(int id, bool value) { setFlag(id, value); }

void AnimatorSync::SetTrigger(int id, bool value) { setFlag(id, value); }

void AnimatorSync::Sync() {
    // Returning here clears nothing, so marks made while the entity is not ours stay pending.
    if (!netEntity->IsMy() || !send) return;
    send = false;
    netBuffer = BitOrvane();
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(count); ++slot) {
        if (!sends[slot]) continue;
        sends[slot] = false;
        // The index goes first because the reader picks how to read the value by its own type for
        // that slot. A bool slot 2 set to true, sent alone, gives 2, true, 255.
        netBuffer.WriteValue(static_cast<std::uint8_t>(slot));
        switch (types[slot]) {
        case FastType::_float: netBuffer.WriteValue(floats[slot]); break;
        case FastType::_int: netBuffer.WriteValue(toInt(floats[slot])); break;
        case FastType::_bool:
        case FastType::_trigger: netBuffer.WriteValue(static_cast<bool>(bools[slot])); break;
        default: break;  // a slot never registered carries no value
        }
    }
    netBuffer.WriteValue(kEndOfStream);
    netEntity->SendMessage(InternalMessageCodes::routeNetEntityAnim, 0, DataView(netBuffer.Data()),
                           OrvaneDeliveryType::unreliableNewest, false, 0);
}

void AnimatorSync::FullSend() {
    sends.assign(sends.size(), true);
    // Sync returns early without this, whatever the slots are marked.
    send = true;
    Sync();
}

void AnimatorSync::Deserrialize(std::span<const std::uint8_t> data) {
    // The owner's values are the source, so a stream must not overwrite them.
    if (netEntity->IsMy()) return;
    netBuffer = BitOrvane(Bytes(data.begin(), data.end()));
    // The whole stream is read before any value is applied, so a damaged one changes nothing.
    std::vector<Received> received;
    for (;;) {
        const std::uint8_t index = netBuffer.ReadByte();
        if (index == kEndOfStream) break;
        // Checked before types is indexed, and apply relies on it too.
        if (index >= count)
            throw DecodeError("animator stream names slot " + std::to_string(index) + " of " + std::to_string(count));
        Received value{index, 0, false};
        switch (types[index]) {
        case FastType::_float: value.number = netBuffer.ReadFloat(); break;
        case FastType::_int: value.number = static_cast<float>(netBuffer.ReadInt()); break;
        case FastType::_bool:
        case FastType::_trigger: value.flag = netBuffer.ReadBool(); break;
        default: continue;  // a slot never registered carries no value
        }
        received.push_back(value);
    }
    for (const Received& value : received) apply(value);
}

// Stores the value without marking the slot, so what was received is not queued for sending, and
// later setter calls compare against it.
void AnimatorSync::apply(const Received& value) {
    const std::size_t slot = value.index;
    switch (types[slot]) {
    case FastType::_float:
        floats[slot] = value.number;
        userInterface.SetFloat(value.index, value.number);
        return;
    case FastType::_int:
        floats[slot] = value.number;
        // The float may have rounded up past the int range: 2147483647 is stored as 2147483648 and
        // toInt brings it back to 2147483647.
        userInterface.SetInt(value.index, toInt(floats[slot]));
        return;
    case FastType::_bool:
        bools[slot] = value.flag;
        userInterface.SetBool(value.index, value.flag);
        return;
    case FastType::_trigger:
        bools[slot] = value.flag;
        userInterface.SetTrigger(value.index, value.flag);
        return;
    default: return;
    }
}

}  // namespace netclient
