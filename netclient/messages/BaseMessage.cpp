/*
 * Encodes afresh on each Serialize() call, replacing the bytes returned before.
 */
#include "netclient/messages/BaseMessage.h"

namespace netclient {

const Bytes& BaseMessage::Serialize() {
    _serialized = encode();
    return *_serialized;
}

}  // namespace netclient
