/*
 * Keeps the send-rate ceiling and the frame timing of a connection within usable values.
 */
#include "netclient/connection/Config.h"

#include <algorithm>

namespace netclient {

int Config::MaxRateSendBytesInSecond() {
    // The correction is made on reading, because the setter limits only the upper end.
    if (_maxRateSendBytesInSecond <= 0) _maxRateSendBytesInSecond = CONST_MAX_RATE_SEND_BYTES_IN_SECOND;
    return _maxRateSendBytesInSecond;
}

void Config::SetMaxRateSendBytesInSecond(int value) {
    _maxRateSendBytesInSecond = std::min(value, CONST_MAX_RATE_SEND_BYTES_IN_SECOND);
}

void Config::SetFrameRate(int value) {
    _frameRate = value > 0 ? value : DEFAULT_FRAME_RATE;
    // A rate of 20 gives 0.05 seconds; 0 becomes 15 and gives about 0.067.
    frameTime = 1.0f / static_cast<float>(_frameRate);
}

}  // namespace netclient
