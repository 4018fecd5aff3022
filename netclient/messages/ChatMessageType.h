#pragma once

#include <cstdint>

namespace netclient {

// The kind of an outgoing chat line (MessChat::Type).
enum class ChatMessageType : std::uint8_t {
    none = 0,
    all = 10,
    privateMessage = 20,
    instance = 30,
    group = 40,
};

}  // namespace netclient
