/*
 * Writes handshake frames as bytes and reads them back. The first byte is the kind and decides the
 * layout of the rest, so encode and decode must change together. Decoding answers a malformed
 * frame with an absent value, while encoding throws on a text too long for its length field.
 */
#include "engine/transport/ControlFrame.h"

#include <bit>
#include <stdexcept>

namespace engine::transport {
namespace {

void appendText(std::vector<std::uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

std::string textOf(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

std::vector<std::uint8_t> ControlFrame::encode() const {
    // Room for the longest frame up front: grown from a one-byte list instead, GCC 12 at -O3 warns falsely on the
    // inserts (-Warray-bounds).
    std::vector<std::uint8_t> out;
    // The 3 is the kind byte plus the two length bytes of a Hello.
    out.reserve(3 + text.size() + hail.size() + sizeof(clock));
    out.push_back(static_cast<std::uint8_t>(kind));
    switch (kind) {
    case Kind::Hello:
        // The length field has 16 bits; a longer text would be cut to a wrong length and its tail
        // read as hail.
        if (text.size() > 0xFFFF) throw std::length_error("application identifier longer than 65535 bytes");
        // Low byte first: a length of 300 (0x012C) is written as 0x2C, 0x01. The hail needs no
        // length because it runs to the end of the frame.
        out.push_back(static_cast<std::uint8_t>(text.size()));
        out.push_back(static_cast<std::uint8_t>(text.size() >> 8));
        appendText(out, text);
        out.insert(out.end(), hail.begin(), hail.end());
        break;
    case Kind::Approve: out.insert(out.end(), hail.begin(), hail.end()); break;
    case Kind::Deny:
    case Kind::Goodbye: appendText(out, text); break;
    case Kind::Clock: {
        // The double travels as its bit pattern, lowest byte first whatever the machine's byte
        // order: 1.0 becomes six zero bytes, 0xF0, 0x3F.
        const auto bits = std::bit_cast<std::uint64_t>(clock);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        break;
    }
    }
    return out;
}

std::optional<ControlFrame> ControlFrame::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    ControlFrame frame;
    // A byte that names no kind matches no case below and ends at the final nullopt.
    frame.kind = static_cast<Kind>(bytes[0]);
    const auto body = bytes.subspan(1);
    switch (frame.kind) {
    case Kind::Hello: {
        if (body.size() < 2) return std::nullopt;
        const std::size_t length = body[0] | std::size_t{body[1]} << 8;
        // The two length bytes are known to be there, so the subtraction can't wrap. A body of 2,
        // 0, "a", "b", "x" has 3 bytes left for a length of 2: text "ab", hail "x".
        if (body.size() - 2 < length) return std::nullopt;
        frame.text = textOf(body.subspan(2, length));
        const auto hail = body.subspan(2 + length);
        frame.hail.assign(hail.begin(), hail.end());
        return frame;
    }
    case Kind::Approve: frame.hail.assign(body.begin(), body.end()); return frame;
    case Kind::Deny:
    case Kind::Goodbye: frame.text = textOf(body); return frame;
    case Kind::Clock: {
        // Exactly eight bytes, so that the loop stays within the body and trailing data is
        // refused.
        if (body.size() != 8) return std::nullopt;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t{body[i]} << (8 * i);
        frame.clock = std::bit_cast<double>(bits);
        return frame;
    }
    }
    return std::nullopt;
}

}  // namespace engine::transport
