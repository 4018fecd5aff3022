#pragma once
// Small helpers shared by both sides of the room-server connection.

#include <cstdint>
#include <string>
#include <string_view>

namespace netclient {

class Tools {
public:
    Tools() = delete;

    // The next value of a process-wide counter that starts at 0, so the first call gives 1. Main thread only.
    static std::int32_t GetNewID();
    // Whole seconds since 1970-01-01 00:00 UTC.
    static std::int64_t GetUnixTime();

    class Crypto {
    public:
        Crypto() = delete;

        // The MD5 digest of the text's UTF-8 bytes as 32 lowercase hexadecimal digits.
        static std::string GetMD5(std::string_view text);
        // The first four bytes of the MD5 digest of the text's UTF-8 bytes as a little-endian signed int.
        static std::int32_t GetIntHash(std::string_view text);
    };
};

}  // namespace netclient
