#pragma once
// Raised when bytes from the network do not decode: cut short, overlong, out of range or malformed.

#include <stdexcept>
#include <string>

namespace netclient {

class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace netclient
