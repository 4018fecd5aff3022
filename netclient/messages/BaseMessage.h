#pragma once
// The base of every Protocol Buffers message contract. A contract is one message made of its own fields only: no
// wrapper for the class hierarchy, no type tag; the receiver knows the contract from the command code.
//
// In the C++ form of a contract, texts and byte arrays are std::optional: an absent one is not written, a present
// empty one is written with length 0. Lists are vectors; an empty list is not written, so a list without entries
// arrives empty. Numbers, enumerations and bools at zero are not written, nor are embedded value types (vectors,
// quaternions) whose components are all zero; a reader takes whatever is missing as zero, false or absent and
// skips field numbers it does not know.
//
// A contract overrides encode() and provides `static T decode(std::span<const std::uint8_t>)`, private with
// BaseMessage as a friend, which throws DecodeError for bytes that do not decode.

#include <cstdint>
#include <optional>
#include <span>

#include "netclient/messages/Bytes.h"
#include "netclient/messages/INetworkSerrializeble.h"

namespace netclient {

class BaseMessage : public INetworkSerrializeble {
public:
    // Encodes the message, keeps the bytes until the next call and returns them.
    const Bytes& Serialize() override;

    // The bytes decoded as a T; throws DecodeError when they do not decode.
    template <class T>
    static T Deserialize(std::span<const std::uint8_t> bytes) {
        return T::decode(bytes);
    }
    template <class T>
    static T Deserialize(const Bytes& bytes) {
        return T::decode(bytes);
    }
    // An absent array gives an absent result; otherwise as above.
    template <class T>
    static std::optional<T> Deserialize(const std::optional<Bytes>& bytes) {
        if (!bytes) return std::nullopt;
        return T::decode(*bytes);
    }

protected:
    BaseMessage() = default;
    BaseMessage(const BaseMessage&) = default;
    BaseMessage(BaseMessage&&) = default;
    BaseMessage& operator=(const BaseMessage&) = default;
    BaseMessage& operator=(BaseMessage&&) = default;
    ~BaseMessage() override = default;

private:
    // The message's bytes by the contract conventions.
    virtual Bytes encode() const = 0;

    std::optional<Bytes> _serialized;
};

}  // namespace netclient
