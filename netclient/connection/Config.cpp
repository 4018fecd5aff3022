/*
 * Caps the send rate and derives the frame time from the frame rate.
 */
#include "netclient/connection/Config.h"

#include <algorithm>
#include <limits>

namespace netclient {

int Config::MaxRateSendBytesInSecond() {
    if (maxRateSendBytesInSecond_ <= 0) maxRateSendBytesInSecond_ = CONST_MAX_RATE_SEND_BYTES_IN_SECOND;
    return maxRateSendBytesInSecond_;
}

void Config::SetMaxRateSendBytesInSecond(int value) {
    // Only the upper bound applies here; 0 or less is stored and replaced at the next
    // MaxRateSendBytesInSecond call.
    maxRateSendBytesInSecond_ = std::min(value, CONST_MAX_RATE_SEND_BYTES_IN_SECOND);
}

void Config::SetFrameRate(int value) {
    frameRate_ = value;
    frameTime = value > 0 ? 1.0f / static_cast<float>(value) : std::numeric_limits<float>::infinity();
}

}  // namespace netclient
