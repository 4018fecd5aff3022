/*
 * Declares a put and get pair for each contract and builds the shared encode and decode on top of
 * them. Encoding runs from a contract through put into a generated message and then through
 * serialize to bytes; decoding runs parse and then get, the same path backwards. The generated
 * message exists only inside one call, on an arena over a stack block, so callers deal only in
 * contracts and bytes.
 */
#pragma once
// Conversions between the contracts and their generated wire messages, and the encode and decode that every
// contract shares. Internal to the client library's message code.

#include <cstddef>
#include <cstdint>
#include <span>

#include <google/protobuf/arena.h>

#include "netclient/messages/Bytes.h"
#include "netclient/proto/Contracts.pb.h"
#include "netclient/proto/ValueWire.h"
#include "netclient/proto/WireFields.h"

namespace netclient {

// Forward declarations are enough, since put takes references and a function may be declared with
// an incomplete return type. Code that calls get, or instantiates decodeContract, needs the full
// contract type and so must include that contract's own header.
class InstanceInfo;

namespace InternalMessages {
class ChannelInfo;
class ChatMessage;
class MessChat;
class MessClientBaseInfo;
class MessClientBaseInfoList;
class MessInstanceCreate;
class MessInstanceEnter;
class MessInstancesList;
class NetVarContainer;
class MessNetVars;
class MessNetEntityInstantiate;
class MessInstanceSync;
class MessNetEntityDestroy;
class MessNetEntityChangeOwner;
class MessRouteNetEntity;
class MessInternalTransform;
class MessNetEntityFrame;
class MessNetEntitiesFrame;
}  // namespace InternalMessages

namespace TessmoorCommon {
class MessageAuth;
class MessageApproval;
class DropList;
}  // namespace TessmoorCommon

namespace NetEntities {
class EntityFrameData;
class Frame;
}  // namespace NetEntities

}  // namespace netclient

namespace netclient::wire {

// put fills a message the caller supplies, because the arena owns it; get returns a new contract
// by value. Overloads cannot differ by return type alone, so each wire message type can have just
// one get. Declare a new pair above the templates below: their unqualified calls see only the
// overloads declared before them, plus those in the argument types' own namespaces, and wire is
// not one of these.
void put(const InternalMessages::ChannelInfo& value, proto::ChannelInfo& out);
InternalMessages::ChannelInfo get(const proto::ChannelInfo& in);
void put(const InternalMessages::ChatMessage& value, proto::ChatMessage& out);
InternalMessages::ChatMessage get(const proto::ChatMessage& in);
void put(const InternalMessages::MessChat& value, proto::MessChat& out);
InternalMessages::MessChat get(const proto::MessChat& in);
void put(const InternalMessages::MessClientBaseInfo& value, proto::MessClientBaseInfo& out);
InternalMessages::MessClientBaseInfo get(const proto::MessClientBaseInfo& in);
void put(const InternalMessages::MessClientBaseInfoList& value, proto::MessClientBaseInfoList& out);
InternalMessages::MessClientBaseInfoList get(const proto::MessClientBaseInfoList& in);
void put(const InternalMessages::MessInstanceCreate& value, proto::MessInstanceCreate& out);
InternalMessages::MessInstanceCreate get(const proto::MessInstanceCreate& in);
void put(const InternalMessages::MessInstanceEnter& value, proto::MessInstanceEnter& out);
InternalMessages::MessInstanceEnter get(const proto::MessInstanceEnter& in);
// InstanceInfo travels in two ways: alone when the client enters an instance, and as the entries
// of MessInstancesList. A change to its fields affects both.
void put(const InstanceInfo& value, proto::InstanceInfo& out);
InstanceInfo get(const proto::InstanceInfo& in);
void put(const InternalMessages::MessInstancesList& value, proto::MessInstancesList& out);
InternalMessages::MessInstancesList get(const proto::MessInstancesList& in);
void put(const InternalMessages::NetVarContainer& value, proto::NetVarContainer& out);
InternalMessages::NetVarContainer get(const proto::NetVarContainer& in);
void put(const InternalMessages::MessNetVars& value, proto::MessNetVars& out);
InternalMessages::MessNetVars get(const proto::MessNetVars& in);
void put(const InternalMessages::MessNetEntityInstantiate& value, proto::MessNetEntityInstantiate& out);
InternalMessages::MessNetEntityInstantiate get(const proto::MessNetEntityInstantiate& in);
void put(const InternalMessages::MessInstanceSync& value, proto::MessInstanceSync& out);
InternalMessages::MessInstanceSync get(const proto::MessInstanceSync& in);
void put(const InternalMessages::MessNetEntityDestroy& value, proto::MessNetEntityDestroy& out);
InternalMessages::MessNetEntityDestroy get(const proto::MessNetEntityDestroy& in);
void put(const InternalMessages::MessNetEntityChangeOwner& value, proto::MessNetEntityChangeOwner& out);
InternalMessages::MessNetEntityChangeOwner get(const proto::MessNetEntityChangeOwner& in);
// Used in both directions: Sender encodes it for an outgoing entity message, and MessageSeparator
// decodes it for the RouteNetEntity and routeNetEntityAnim codes.
void put(const InternalMessages::MessRouteNetEntity& value, proto::MessRouteNetEntity& out);
InternalMessages::MessRouteNetEntity get(const proto::MessRouteNetEntity& in);
void put(const InternalMessages::MessInternalTransform& value, proto::MessInternalTransform& out);
InternalMessages::MessInternalTransform get(const proto::MessInternalTransform& in);
void put(const InternalMessages::MessNetEntityFrame& value, proto::MessNetEntityFrame& out);
InternalMessages::MessNetEntityFrame get(const proto::MessNetEntityFrame& in);
void put(const InternalMessages::MessNetEntitiesFrame& value, proto::MessNetEntitiesFrame& out);
InternalMessages::MessNetEntitiesFrame get(const proto::MessNetEntitiesFrame& in);
void put(const NetEntities::EntityFrameData& value, proto::EntityFrameData& out);
NetEntities::EntityFrameData get(const proto::EntityFrameData& in);
void put(const NetEntities::Frame& value, proto::Frame& out);
NetEntities::Frame get(const proto::Frame& in);
// Contracts of other namespaces use the same two names, so the templates below work on them with
// no special case.
void put(const TessmoorCommon::MessageAuth& value, proto::MessageAuth& out);
TessmoorCommon::MessageAuth get(const proto::MessageAuth& in);
void put(const TessmoorCommon::MessageApproval& value, proto::MessageApproval& out);
TessmoorCommon::MessageApproval get(const proto::MessageApproval& in);
void put(const TessmoorCommon::DropList& value, proto::DropList& out);
TessmoorCommon::DropList get(const proto::DropList& in);

// The scratch arena holds the generated message and its parts; small messages never touch the heap.
template <class Proto, class Contract>
Bytes encodeContract(const Contract& contract) {
    // The block must be declared before the arena and so outlive it, as the arena's destructor
    // still works on it. A message that needs more than these 2048 bytes still encodes; the arena
    // then takes further blocks from the heap.
    alignas(std::max_align_t) char block[2048];
    google::protobuf::Arena arena(block, sizeof block);
    // The arena owns the message, so it must not be deleted here. It starts out empty on each
    // call, and put finds no fields left from an earlier one.
    auto* message = google::protobuf::Arena::CreateMessage<Proto>(&arena);
    put(contract, *message);
    // The result is a separate buffer that refers to nothing in the arena, which is gone once this
    // returns.
    return serialize(*message);
}

// Throws DecodeError naming the contract when the bytes do not decode or a field is out of range.
template <class Proto>
auto decodeContract(std::span<const std::uint8_t> bytes, const char* name) {
    alignas(std::max_align_t) char block[2048];
    google::protobuf::Arena arena(block, sizeof block);
    auto* message = google::protobuf::Arena::CreateMessage<Proto>(&arena);
    // Must come before get, which would otherwise read an empty message. The name serves only the
    // error text.
    parse(*message, bytes, name);
    // The contract is built while the arena is still alive and has to own its data: a view into
    // the message would dangle after the return. If parse or get throws, the arena's destructor
    // still frees the message.
    return get(*message);
}

}  // namespace netclient::wire
