#pragma once
// A bit-packed payload: values written one after another with no tags, each least significant bit first and not
// aligned, so that after a bool the next byte straddles two bytes of the buffer. Bit q lives in byte q / 8 at bit
// q % 8, bit 0 being the least significant. A BitOrvane is either a writer (made empty, then written) or a reader
// (made over received bytes, then read).
//
// Whenever a write needs more bytes than the array holds, the array grows to the bytes needed plus 4; Data() and
// Serialize() return the whole array, slack included, and that slack goes on the wire. Readers ignore what follows
// their last value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "netclient/math/OrvaneQuaternion.h"
#include "netclient/math/OrvaneVector3.h"
#include "netclient/math/OrvaneVectorD3.h"
#include "netclient/messages/Bytes.h"
#include "netclient/messages/INetworkSerrializeble.h"

namespace netclient {

class BitOrvane : public INetworkSerrializeble {
public:
    // A value of the typed reads and writes.
    using Value = std::variant<bool, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                               std::int64_t, std::uint64_t, float, double, std::string>;

    // An empty writer.
    BitOrvane() = default;
    // A reader over data, which becomes the backing array; every byte of it is readable, slack included.
    explicit BitOrvane(Bytes data);

    void WriteValue(bool value);
    void WriteValue(std::uint8_t value);
    // The bytes only; the reader must know their count.
    void WriteValue(std::span<const std::uint8_t> bytes);
    void WriteValue(std::int16_t value);
    void WriteValue(std::uint16_t value);
    void WriteValue(std::int32_t value);
    void WriteValue(std::uint32_t value);
    void WriteValue(std::int64_t value);
    void WriteValue(std::uint64_t value);
    void WriteValue(float value);
    void WriteValue(double value);
    // The count of UTF-8 bytes as a 7-bit-group varint, then the bytes; the empty text is the single byte 0.
    // Throws std::length_error for a text of 4 GiB or more.
    void WriteValue(std::string_view text);
    // As the text form; a null pointer is an absent text, written like the empty one.
    void WriteValue(const char* text);
    void WriteValue(const OrvaneVector3& value);
    void WriteValue(const OrvaneVectorD3& value);
    void WriteValue(const OrvaneQuaternion& value);
    // Writes value as the kind named by type ("Int64", "Int16", "UInt16", "UInt64", "String", "Double", "Int32",
    // "Byte", "UInt32", "Boolean", "Single") and returns true; any other name writes nothing and returns false.
    // Throws std::invalid_argument when value does not hold that kind.
    bool WriteValue(const Value& value, std::string_view type);

    // Each read takes the next value and advances the read position. Reading past the length, a malformed text
    // count or text that is not UTF-8 throws DecodeError.
    bool ReadBool();
    std::uint8_t ReadByte();
    Bytes ReadBytes(std::size_t count);
    std::int16_t ReadShort();
    std::uint16_t ReadUshort();
    std::int32_t ReadInt();
    std::uint32_t ReadUint();
    std::int64_t ReadLong();
    std::uint64_t ReadUlong();
    float ReadFloat();
    double ReadDouble();
    // A count of 0 gives the empty text, so an absent text written by a peer reads back empty.
    std::string ReadString();
    OrvaneVector3 ReadOrvaneVector3();
    OrvaneVectorD3 ReadOrvaneVectorD3();
    OrvaneQuaternion ReadOrvaneQuaternion();
    // Reads one value of the kind named by type and returns true; any other name reads nothing, resets value and
    // returns false. Read errors throw as above.
    bool ReadValue(std::optional<Value>& value, std::string_view type);

    // The backing array, slack included.
    const Bytes& Data() const { return data_; }
    // Replaces the backing array; length and read position are kept, and reads never go past the array.
    void SetData(Bytes data) { data_ = std::move(data); }
    std::size_t LengthBits() const { return lengthBits_; }
    void SetLengthBits(std::size_t bits) { lengthBits_ = bits; }
    // The length in whole bytes, a partly written last byte counting as one.
    std::size_t LengthBytes() const { return (lengthBits_ + 7) / 8; }
    void SetLengthBytes(std::size_t bytes) { lengthBits_ = bytes * 8; }
    // The read position in whole bytes, rounded down.
    std::size_t Position() const { return readBits_ / 8; }

    // The backing array, as Data().
    const Bytes& Serialize() override { return data_; }

    // Always throws std::logic_error: a payload is read through the constructor instead.
    template <class T>
    [[noreturn]] static T Deserialize(std::span<const std::uint8_t> /*bytes*/) {
        refuseDirectDecoding();
    }

private:
    [[noreturn]] static void refuseDirectDecoding();
    void ensureBytes(std::size_t bytes);
    void writeBits(std::uint64_t value, unsigned count);
    void requireBits(std::size_t count) const;
    std::uint64_t readBits(unsigned count);
    std::uint32_t readCount();

    Bytes data_;
    std::size_t lengthBits_ = 0;
    std::size_t readBits_ = 0;
};

}  // namespace netclient
