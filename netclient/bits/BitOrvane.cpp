/*
 * Packs values into a growing byte array and unpacks them again, bit by bit. Writes all go through
 * writeBits, which appends at the bit length; reads all go through readBits, which advances a
 * separate read position. Since the stream does not say what comes next, reads must repeat the
 * types and order of the writes. The typed forms look a kind up by name in one table, then use the
 * same plain reads and writes.
 */
#include "netclient/bits/BitOrvane.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "netclient/common/Utf8.h"
#include "netclient/messages/DecodeError.h"

namespace netclient {
namespace {

constexpr std::size_t kSlackBytes = 4;
constexpr unsigned kMaxCountGroups = 5;  // 7-bit groups of a 32-bit count

struct TypedKind {
    std::string_view name;
    bool (*holds)(const BitOrvane::Value&);
    BitOrvane::Value (*read)(BitOrvane&);
};

// Builds a table row from a C++ type and the member that reads it. The lambdas capture nothing, so
// they convert to plain function pointers and the table can be constexpr. in_place_type names the
// variant alternative outright, leaving no numeric conversion to choose one.
template <class T, T (BitOrvane::*Read)()>
constexpr TypedKind typed(std::string_view name) {
    return {name, [](const BitOrvane::Value& value) { return std::holds_alternative<T>(value); },
            [](BitOrvane& bits) { return BitOrvane::Value(std::in_place_type<T>, (bits.*Read)()); }};
}

// The kinds by the simple names of the peers' run-time types.
constexpr TypedKind kTypedKinds[] = {
    typed<std::int64_t, &BitOrvane::ReadLong>("Int64"),     typed<std::int16_t, &BitOrvane::ReadShort>("Int16"),
    typed<std::uint16_t, &BitOrvane::ReadUshort>("UInt16"), typed<std::uint64_t, &BitOrvane::ReadUlong>("UInt64"),
    typed<std::string, &BitOrvane::ReadString>("String"),   typed<double, &BitOrvane::ReadDouble>("Double"),
    typed<std::int32_t, &BitOrvane::ReadInt>("Int32"),      typed<std::uint8_t, &BitOrvane::ReadByte>("Byte"),
    typed<std::uint32_t, &BitOrvane::ReadUint>("UInt32"),   typed<bool, &BitOrvane::ReadBool>("Boolean"),
    typed<float, &BitOrvane::ReadFloat>("Single"),
};

// The match is exact, case included: "int32" finds nothing and gives null.
const TypedKind* findKind(std::string_view type) {
    auto found = std::find_if(std::begin(kTypedKinds), std::end(kTypedKinds),
                              [type](const TypedKind& kind) { return kind.name == type; });
    return found == std::end(kTypedKinds) ? nullptr : found;
}

}  // namespace

// Members initialise in declaration order, so data_ is already filled when its size is read;
// lengthBits_ must stay declared after it.
BitOrvane::BitOrvane(Bytes data) : data_(std::move(data)), lengthBits_(data_.size() * 8) {}

void BitOrvane::ensureBytes(std::size_t bytes) {
    // The first bool needs 1 byte, so the array becomes 5 bytes; it stays there until a sixth is
    // needed and then becomes 10. New bytes are zero.
    if (data_.size() < bytes) data_.resize(bytes + kSlackBytes);
}

void BitOrvane::writeBits(std::uint64_t value, unsigned count) {
    ensureBytes((lengthBits_ + count + 7) / 8);
    while (count > 0) {
        std::size_t index = lengthBits_ / 8;
        unsigned offset = static_cast<unsigned>(lengthBits_ % 8);
        // Takes what still fits in the current byte. 0xB5 written after one bool starts at offset
        // 1: its low seven bits (0x35) fill bits 1 to 7, and its top bit goes to bit 0 of the next
        // byte.
        unsigned take = std::min(8 - offset, count);
        auto mask = static_cast<std::uint8_t>(((1u << take) - 1) << offset);
        auto bits = static_cast<std::uint8_t>(static_cast<unsigned>(value) << offset);
        // The mask keeps the neighbouring bits of this byte and drops those of value that belong
        // to the next one.
        data_[index] = static_cast<std::uint8_t>((data_[index] & ~mask) | (bits & mask));
        value >>= take;
        lengthBits_ += take;
        count -= take;
    }
}

void BitOrvane::requireBits(std::size_t count) const {
    // The length can be set apart from the array, so the smaller of the two is the limit.
    std::size_t readable = std::min(lengthBits_, data_.size() * 8);
    // Compares with the remainder instead of adding count to the position, since that sum could
    // wrap for a huge count. The first test keeps the subtraction from wrapping when the length
    // was set below the read position.
    if (readBits_ > readable || count > readable - readBits_)
        throw DecodeError("BitOrvane: cannot read " + std::to_string(count) + " bits at bit " +
                          std::to_string(readBits_) + " of " + std::to_string(readable));
}

std::uint64_t BitOrvane::readBits(unsigned count) {
    // Checked before any bit is taken, so a failed read leaves the position unchanged.
    requireBits(count);
    std::uint64_t value = 0;
    unsigned shift = 0;
    while (shift < count) {
        std::size_t index = readBits_ / 8;
        unsigned offset = static_cast<unsigned>(readBits_ % 8);
        unsigned take = std::min(8 - offset, count - shift);
        std::uint64_t bits = (data_[index] >> offset) & ((1u << take) - 1);
        value |= bits << shift;
        shift += take;
        readBits_ += take;
    }
    return value;
}

void BitOrvane::WriteValue(bool value) { writeBits(value ? 1 : 0, 1); }
void BitOrvane::WriteValue(std::uint8_t value) { writeBits(value, 8); }

void BitOrvane::WriteValue(std::span<const std::uint8_t> bytes) {
    // One write of the whole array: one growth to the bytes needed plus the slack, not one per byte.
    ensureBytes((lengthBits_ + bytes.size() * 8 + 7) / 8);
    for (std::uint8_t b : bytes) writeBits(b, 8);
}

// Signed values travel as their two's complement bits: -2 as a 16-bit value is 0xFFFE, low bits
// first.
void BitOrvane::WriteValue(std::int16_t value) { writeBits(static_cast<std::uint16_t>(value), 16); }
void BitOrvane::WriteValue(std::uint16_t value) { writeBits(value, 16); }
void BitOrvane::WriteValue(std::int32_t value) { writeBits(static_cast<std::uint32_t>(value), 32); }
void BitOrvane::WriteValue(std::uint32_t value) { writeBits(value, 32); }
void BitOrvane::WriteValue(std::int64_t value) { writeBits(static_cast<std::uint64_t>(value), 64); }
void BitOrvane::WriteValue(std::uint64_t value) { writeBits(value, 64); }
void BitOrvane::WriteValue(float value) { writeBits(std::bit_cast<std::uint32_t>(value), 32); }
void BitOrvane::WriteValue(double value) { writeBits(std::bit_cast<std::uint64_t>(value), 64); }

void BitOrvane::WriteValue(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("BitOrvane: a text of 4 GiB or more has no count");
    // Reserves room for a one-byte count and the text. Up to four more count bytes fit in the
    // slack if the array grows here; otherwise the writes below grow it.
    if (!text.empty()) ensureBytes((lengthBits_ + (text.size() + 1) * 8 + 7) / 8);
    auto count = static_cast<std::uint32_t>(text.size());
    // Low groups go first, with the high bit set while more follow: 300 becomes 0xAC, 0x02. The
    // test comes last so that a count of 0 still writes its byte.
    do {
        auto group = static_cast<std::uint8_t>(count & 0x7F);
        count >>= 7;
        writeBits(count != 0 ? group | 0x80u : group, 8);
    } while (count != 0);
    WriteValue(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Without this overload a string literal would be written as a bool, because pointer to bool is a
// standard conversion and wins over the one to string_view.
void BitOrvane::WriteValue(const char* text) { WriteValue(text == nullptr ? std::string_view() : text); }

void BitOrvane::WriteValue(const OrvaneVector3& value) {
    WriteValue(value.X);
    WriteValue(value.Y);
    WriteValue(value.Z);
}

void BitOrvane::WriteValue(const OrvaneVectorD3& value) {
    WriteValue(value.X);
    WriteValue(value.Y);
    WriteValue(value.Z);
}

void BitOrvane::WriteValue(const OrvaneQuaternion& value) {
    WriteValue(value.X);
    WriteValue(value.Y);
    WriteValue(value.Z);
    WriteValue(value.W);
}

bool BitOrvane::WriteValue(const Value& value, std::string_view type) {
    const TypedKind* kind = findKind(type);
    if (kind == nullptr) return false;
    // Checked before writing, so a mismatch leaves the stream as it was.
    if (!kind->holds(value)) throw std::invalid_argument("BitOrvane: the value is not of type " + std::string(type));
    std::visit([this](const auto& v) { WriteValue(v); }, value);
    return true;
}

bool BitOrvane::ReadBool() { return readBits(1) != 0; }
std::uint8_t BitOrvane::ReadByte() { return static_cast<std::uint8_t>(readBits(8)); }

Bytes BitOrvane::ReadBytes(std::size_t count) {
    constexpr std::size_t kMaxBits = std::numeric_limits<std::size_t>::max();
    // A count whose bits do not even fit a size_t can never be read; let the check report it.
    requireBits(count <= kMaxBits / 8 ? count * 8 : kMaxBits);
    // Allocated only after the check, so a huge count from the stream ends in DecodeError rather
    // than in a huge allocation.
    Bytes bytes(count);
    for (std::uint8_t& b : bytes) b = ReadByte();
    return bytes;
}

std::int16_t BitOrvane::ReadShort() { return static_cast<std::int16_t>(readBits(16)); }
std::uint16_t BitOrvane::ReadUshort() { return static_cast<std::uint16_t>(readBits(16)); }
std::int32_t BitOrvane::ReadInt() { return static_cast<std::int32_t>(readBits(32)); }
std::uint32_t BitOrvane::ReadUint() { return static_cast<std::uint32_t>(readBits(32)); }
std::int64_t BitOrvane::ReadLong() { return static_cast<std::int64_t>(readBits(64)); }
std::uint64_t BitOrvane::ReadUlong() { return readBits(64); }
float BitOrvane::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(readBits(32))); }
double BitOrvane::ReadDouble() { return std::bit_cast<double>(readBits(64)); }

std::uint32_t BitOrvane::readCount() {
    // Five groups carry 35 bits, hence the wider type. A value above 2^32 - 1, or a fifth group
    // that announces another, reaches the throw below.
    std::uint64_t count = 0;
    for (unsigned group = 0; group < kMaxCountGroups; ++group) {
        std::uint8_t b = ReadByte();
        count |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) {
            if (count > std::numeric_limits<std::uint32_t>::max()) break;
            return static_cast<std::uint32_t>(count);
        }
    }
    throw DecodeError("BitOrvane: malformed text length");
}

std::string BitOrvane::ReadString() {
    std::uint32_t count = readCount();
    if (count == 0) return {};
    Bytes bytes = ReadBytes(count);
    std::string text(bytes.begin(), bytes.end());
    // The bytes are already consumed when this throws.
    if (!isValidUtf8(text)) throw DecodeError("BitOrvane: text is not UTF-8");
    return text;
}

// Three separate reads: if the stream ends inside the vector, the components before the end stay
// consumed.
OrvaneVector3 BitOrvane::ReadOrvaneVector3() {
    float x = ReadFloat();
    float y = ReadFloat();
    return {x, y, ReadFloat()};
}

OrvaneVectorD3 BitOrvane::ReadOrvaneVectorD3() {
    double x = ReadDouble();
    double y = ReadDouble();
    return {x, y, ReadDouble()};
}

OrvaneQuaternion BitOrvane::ReadOrvaneQuaternion() {
    float x = ReadFloat();
    float y = ReadFloat();
    float z = ReadFloat();
    return {x, y, z, ReadFloat()};
}

bool BitOrvane::ReadValue(std::optional<Value>& value, std::string_view type) {
    const TypedKind* kind = findKind(type);
    if (kind == nullptr) {
        value.reset();
        return false;
    }
    // Assigned only after the read succeeds, so value keeps its old content when the read throws.
    value = kind->read(*this);
    return true;
}

void BitOrvane::refuseDirectDecoding() {
    throw std::logic_error("BitOrvane doesn't need direct decompression. Use the BitOrvane constructor (byte [] data)");
}

}  // namespace netclient
