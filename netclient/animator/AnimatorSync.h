#pragma once
// The animator parameters of one entity as typed slots. The owner marks a slot when its value changes and sends
// the marked slots as a bit stream (code 3): for each marked slot in index order the index (8 bits) and its value
// (float or int 32 bits, bool or trigger 1 bit, nothing for a slot never registered), then 255 (8 bits). Copies
// decode the stream with their own slot types and hand each value to the receiver. Ints are held as floats, so
// beyond 2^24 they lose precision. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "netclient/animator/FastType.h"
#include "netclient/animator/IAnimatorSync.h"
#include "netclient/bits/BitOrvane.h"

namespace netclient {

class ClientNetEntity;

class AnimatorSync {
public:
    // count slots, none registered; the entity's animatorSync points here until this object is destroyed.
    AnimatorSync(std::shared_ptr<ClientNetEntity> netEntity, std::uint8_t count, IAnimatorSync& userInterface);
    ~AnimatorSync();
    AnimatorSync(const AnimatorSync&) = delete;
    AnimatorSync& operator=(const AnimatorSync&) = delete;

    // Float and int slots are marked only when they move by more than this.
    float threshold = 0.01f;

    // Gives slot id (0 to count - 1) its type and value without marking it; other ids are ignored.
    void RegParameter(int id, float value);
    void RegParameter(int id, int value);
    void RegParameter(int id, bool value);
    void RegTrigger(int id, bool value);
    // Stores the value and marks the slot when it differs from the stored one by more than threshold (a bool
    // or trigger: when it differs at all). Ids outside the slots are ignored.
    void SetValue(int id, float value);
    void SetValue(int id, int value);
    void SetValue(int id, bool value);
    void SetTrigger(int id, bool value);
    // For an own entity with marked slots: sends them (code 3, unreliableNewest, channel 0) and unmarks them.
    void Sync();
    // Marks every slot, then Sync().
    void FullSend();
    // Applies a received stream; an own entity ignores it. Throws DecodeError, applying nothing, when the stream
    // names a slot index not below the slot count or ends before its terminator.
    void Deserrialize(std::span<const std::uint8_t> data);

private:
    struct Received {
        std::uint8_t index;
        float number;
        bool flag;
    };

    bool inSlots(int id) const { return id >= 0 && id < count; }
    void regSlot(int id, FastType type, float number, bool flag);
    void setNumber(int id, float value);
    void setFlag(int id, bool value);
    void apply(const Received& value);

    std::shared_ptr<ClientNetEntity> netEntity;
    int count;
    std::vector<float> floats;
    std::vector<bool> bools;
    std::vector<bool> sends;
    bool send = false;
    std::vector<FastType> types;
    BitOrvane netBuffer;
    IAnimatorSync& userInterface;
};

}  // namespace netclient
