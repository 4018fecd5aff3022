// Decodes damaged bytes as every message contract the room server may send or relay. The first byte picks the
// contract, the rest is its payload. A decode either succeeds or raises DecodeError; whatever decodes must encode
// to bytes that decode and encode to the same bytes again.

#include <cstdint>
#include <cstdlib>
#include <span>

#include <google/protobuf/stubs/logging.h>

#include "netclient/messages/ChatMessage.h"
#include "netclient/messages/DecodeError.h"
#include "netclient/messages/InstanceInfo.h"
#include "netclient/messages/MessChat.h"
#include "netclient/messages/MessClientBaseInfoList.h"
#include "netclient/messages/MessInstanceCreate.h"
#include "netclient/messages/MessInstanceEnter.h"
#include "netclient/messages/MessInstanceSync.h"
#include "netclient/messages/MessInstancesList.h"
#include "netclient/messages/MessInternalTransform.h"
#include "netclient/messages/MessNetEntitiesFrame.h"
#include "netclient/messages/MessNetEntityChangeOwner.h"
#include "netclient/messages/MessNetEntityDestroy.h"
#include "netclient/messages/MessRouteNetEntity.h"

namespace {

using namespace netclient;
using namespace netclient::InternalMessages;

template <class T>
void decodeAndReencode(std::span<const std::uint8_t> payload) {
    T decoded;
    try {
        decoded = BaseMessage::Deserialize<T>(payload);
    } catch (const DecodeError&) {
        return;
    }
    Bytes once = decoded.Serialize();
    T again = BaseMessage::Deserialize<T>(once);
    if (again.Serialize() != once) std::abort();
}

using Decoder = void (*)(std::span<const std::uint8_t>);

constexpr Decoder kDecoders[] = {
    decodeAndReencode<ChatMessage>,          decodeAndReencode<MessChat>,
    decodeAndReencode<MessClientBaseInfo>,   decodeAndReencode<MessClientBaseInfoList>,
    decodeAndReencode<MessInstanceCreate>,   decodeAndReencode<MessInstanceEnter>,
    decodeAndReencode<MessInstancesList>,    decodeAndReencode<MessInstanceSync>,
    decodeAndReencode<InstanceInfo>,         decodeAndReencode<MessNetEntityInstantiate>,
    decodeAndReencode<MessNetEntityDestroy>, decodeAndReencode<MessNetEntityChangeOwner>,
    decodeAndReencode<MessRouteNetEntity>,   decodeAndReencode<MessNetVars>,
    decodeAndReencode<NetVarContainer>,      decodeAndReencode<MessInternalTransform>,
    decodeAndReencode<MessNetEntityFrame>,   decodeAndReencode<MessNetEntitiesFrame>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The library logs invalid text before failing the parse; that noise is expected here.
    google::protobuf::LogSilencer quiet;
    kDecoders[data[0] % std::size(kDecoders)](std::span(data + 1, size - 1));
    return 0;
}
