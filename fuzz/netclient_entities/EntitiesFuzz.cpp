// Damaged entity payloads through the readers of transform frames, synchronised variables, animator streams and
// the bit-packed transform codec. The first byte picks the reader, the rest is the payload. Every read either
// succeeds or raises DecodeError; a stream that raises applies nothing, and whatever decodes re-encodes to the
// same values.

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <tuple>

#include "netclient/animator/AnimatorSync.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/entities/ClientNetEntity.h"
#include "netclient/frames/TransformFrameCodec.h"
#include "netclient/frames/TransformSerialization.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messages/MessNetVars.h"
#include "netclient/vars/NetVarCodec.h"
#include "netclient/vars/NetVars.h"

namespace {

using namespace netclient;

// Checks a round trip: a payload that decodes is written out and read again, and both frames must
// hold the same entities in the same order. Only the count, NetId and Code are compared, so a
// difference in another field goes unnoticed here.
void readFrame(std::span<const std::uint8_t> payload) {
    NetEntities::Frame frame;
    try {
        frame = TransformFrameCodec::Read(payload);
    } catch (const DecodeError&) {
        return;
    }
    // Stands outside the try on purpose: a frame that has decoded must be readable after writing,
    // so a DecodeError here goes uncaught and ends the run.
    NetEntities::Frame again = TransformFrameCodec::Read(TransformFrameCodec::Write(frame.Serialize()).Data());
    // Must precede the loop, which indexes both lists by the size of the first.
    if (again.Entities.size() != frame.Entities.size()) std::abort();
    for (std::size_t i = 0; i < frame.Entities.size(); ++i) {
        const auto& a = frame.Entities[i];
        const auto& b = again.Entities[i];
        if (a.NetId != b.NetId || a.Code != b.Code) std::abort();
    }
}

// One variable of every type, id = type code.
struct AllTypes {
    std::int32_t i32 = 0;
    std::string text;
    std::uint32_t u32 = 0;
    std::uint8_t byte = 0;
    double f64 = 0;
    bool flag = false;
    float f32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
};

// Feeds the decoded message into registered variables, then checks the full message built from
// them rather than the input itself.
void readVars(std::span<const std::uint8_t> payload) {
    InternalMessages::MessNetVars message;
    try {
        message = BaseMessage::Deserialize<InternalMessages::MessNetVars>(payload);
    } catch (const DecodeError&) {
        return;
    }
    AllTypes values;
    const NetVarField fields[] = {
        NetVarField::Of({1, true, true}, values.i32),  NetVarField::Of({2, true, true}, values.text),
        NetVarField::Of({3, true, true}, values.u32),  NetVarField::Of({4, true, true}, values.byte),
        NetVarField::Of({5, true, true}, values.f64),  NetVarField::Of({6, true, true}, values.flag),
        NetVarField::Of({7, true, true}, values.f32),  NetVarField::Of({8, true, true}, values.i64),
        NetVarField::Of({9, true, true}, values.u64),  NetVarField::Of({10, true, true}, values.i16),
        NetVarField::Of({11, true, true}, values.u16),
    };
    NetVars vars;
    vars.Reg(fields);
    vars.InData(message);
    for (const auto& container : vars.GetFullMessage().Vars) {
        // The id can stand for the type only because each field above is registered under its own
        // type code; a field added with another id would be decoded as the wrong type.
        const auto type = static_cast<varType>(container.Id);
        const std::optional<NetVarValue> decoded = NetVarCodec::Decode(type, container.Data.value_or(Bytes{}));
        if (!decoded || NetVarCodec::Encode(*decoded) != *container.Data) std::abort();
    }
}

// Ignores the values and counts setter calls, which shows whether a stream touched the animator
// before it failed.
class CountingAnimator : public IAnimatorSync {
public:
    void SetFloat(int, float) override { ++calls; }
    void SetInt(int, int) override { ++calls; }
    void SetBool(int, bool) override { ++calls; }
    void SetTrigger(int, bool) override { ++calls; }
    int calls = 0;
};

// Built on first use and shared by later inputs. The config is static too and is constructed
// first, so it outlives the connection; the factory returns null, so no transport is supplied.
OrvaneConnection& offlineConnection() {
    static Config config = [] {
        Config made;
        made.ServerIp = "127.0.0.1";
        return made;
    }();
    static OrvaneConnection connection(config, [](const transport::PeerSettings&) { return nullptr; });
    return connection;
}

void readAnimatorStream(std::span<const std::uint8_t> payload) {
    auto entity = std::make_shared<ClientNetEntity>(offlineConnection());
    entity->OwnerClientId = 1;  // another client's entity
    CountingAnimator animator;
    AnimatorSync sync(entity, 6, animator);
    // The literal's type matters: 1.0f, 2 and true stand for a float, an int and a bool parameter.
    sync.RegParameter(0, 1.0f);
    sync.RegParameter(1, 2);
    sync.RegParameter(2, true);
    sync.RegTrigger(3, false);  // slots 4 and 5 stay unregistered
    try {
        sync.Deserrialize(payload);
    } catch (const DecodeError&) {
        // The counter starts at zero for each input and is not reset after registration, so this
        // also relies on the Reg calls above making no setter calls.
        if (animator.calls != 0) std::abort();
    }
}

void readTransform(std::span<const std::uint8_t> payload) {
    BitOrvane reader(Bytes(payload.begin(), payload.end()));
    TransformSerialization codec(0);
    try {
        // The id comes first in the payload, and Deserialize continues from where this read left
        // the reader.
        codec.NetId = reader.ReadInt();
        codec.Deserialize(reader);
    } catch (const DecodeError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> payload(data + 1, size - 1);
    // The remainder gives every byte value a reader, for example 6 % 4 = 2 picks the animator
    // stream. Reordering the cases changes what existing corpus files exercise.
    switch (data[0] % 4) {
    case 0: readFrame(payload); break;
    case 1: readVars(payload); break;
    case 2: readAnimatorStream(payload); break;
    default: readTransform(payload); break;
    }
    return 0;
}
