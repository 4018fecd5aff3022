#pragma once
// The frames of our own handshake, sent on the control channel (byte-aligned, integers little-endian):
//   Hello    01, u16 length n, n bytes of application identifier, the connect hail (client to server)
//   Approve  02, the approval hail (server to client)
//   Deny     03, the reason text (server to client; the connection then closes)
//   Goodbye  04, the reason text (either side, just before it closes the connection)
//   Clock    05, the sender's clock in seconds as an IEEE double (either side, once a second)

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::transport {

struct ControlFrame {
    enum class Kind : std::uint8_t { Hello = 1, Approve = 2, Deny = 3, Goodbye = 4, Clock = 5 };

    Kind kind = Kind::Hello;
    std::string text;                // Hello: the application identifier; Deny, Goodbye: the reason
    std::vector<std::uint8_t> hail;  // Hello, Approve
    double clock = 0;                // Clock

    // Throws std::length_error for an application identifier of more than 65535 bytes.
    std::vector<std::uint8_t> encode() const;
    // The frame, or nothing for bytes that are not one (unknown kind, cut short).
    static std::optional<ControlFrame> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::transport
