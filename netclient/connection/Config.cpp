#include "netclient/connection/Config.h"

#include <algorithm>

namespace netclient {

int Config::MaxRateSendBytesInSecond() {
    if (maxRateSendBytesInSecond_ <= 0) maxRateSendBytesInSecond_ = CONST_MAX_RATE_SEND_BYTES_IN_SECOND;
    return maxRateSendBytesInSecond_;
}

void Config::SetMaxRateSendBytesInSecond(int value) {
    maxRateSendBytesInSecond_ = std::min(value, CONST_MAX_RATE_SEND_BYTES_IN_SECOND);
}

void Config::SetFrameRate(int value) {
    frameRate_ = value > 0 ? value : DEFAULT_FRAME_RATE;
    frameTime = 1.0f / static_cast<float>(frameRate_);
}

}  // namespace netclient
