#pragma once

#include <cstdint>

namespace netclient {

// The server's reasons for refusing a room request, sent with internal code 250.
enum class ErrorCodes : std::uint8_t {
    Client_is_already_in_the_instance = 10,
    There_is_no_instance = 11,
    Instance_is_full = 12,
    Instance_password_not_correct = 13,
    Instance_creation_is_prohibited = 14,
};

}  // namespace netclient
