#pragma once
// The settings of one connection. The host fills them before it makes the connection, which keeps a reference, so
// later changes are seen.

#include <cstdint>
#include <optional>
#include <string>

namespace netclient {

class Config {
public:
    static constexpr int CONST_MAX_RATE_SEND_BYTES_IN_SECOND = 65535;
    static constexpr int DEFAULT_FRAME_RATE = 15;

    std::optional<std::string> ServerIp;
    int ServerPort = 0;
    // Lets the entity registry ask for a room resynchronisation after repeated misses.
    bool AutoSyncInstance = true;
    float SimulateLatency = 0;  // milliseconds of extra latency (0 = off)
    float SimulateLoss = 0;     // percent of packets lost (0 = off)
    // Most deferred entity creations or destructions handled per frame.
    int SmoothingInstantiate = 20;
    // The application identifier, which must equal the server's; empty or absent becomes "OrvaneNetwork" when the
    // peer is made.
    std::optional<std::string> AppName;
    // Seconds between network frames. Its default is 0.1, not 1 / FrameRate.
    float frameTime = 0.1f;

    // A ceiling on the send rate; a value of 0 or less is replaced by, stored as and read as 65535.
    int MaxRateSendBytesInSecond();
    // Stores the smaller of the value and 65535.
    void SetMaxRateSendBytesInSecond(int value);

    // Network frames per second.
    int FrameRate() const { return frameRate_; }
    // Stores the rate and sets frameTime to its inverse. A rate of 0 or less runs no network frame: frameTime
    // becomes infinite rather than the result of a division by zero.
    void SetFrameRate(int value);

private:
    int maxRateSendBytesInSecond_ = CONST_MAX_RATE_SEND_BYTES_IN_SECOND;
    int frameRate_ = DEFAULT_FRAME_RATE;
};

}  // namespace netclient
