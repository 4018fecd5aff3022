#pragma once

#include <cstdint>

#include "netclient/transport/DeliveryMethod.h"

namespace netclient {

// The delivery a caller asks for; a value not listed here travels unreliable.
enum class OrvaneDeliveryType : std::uint8_t {
    unreliable = 10,
    unreliableNewest = 20,
    reliable = 30,
    reliableNewest = 40,
    reliableOrdered = 50,
};

// The peer's delivery method for a requested delivery.
transport::DeliveryMethod deliveryMethodOf(OrvaneDeliveryType deliveryType);

}  // namespace netclient
