/*
 * Maps the delivery a caller asks for to the transport's delivery method, one case for each named
 * value.
 */
#include "netclient/messaging/OrvaneDeliveryType.h"

namespace netclient {

transport::DeliveryMethod deliveryMethodOf(OrvaneDeliveryType deliveryType) {
    using transport::DeliveryMethod;
    switch (deliveryType) {
    case OrvaneDeliveryType::unreliable: return DeliveryMethod::Unreliable;
    case OrvaneDeliveryType::unreliableNewest: return DeliveryMethod::UnreliableSequenced;
    case OrvaneDeliveryType::reliable: return DeliveryMethod::ReliableUnordered;
    case OrvaneDeliveryType::reliableNewest: return DeliveryMethod::ReliableSequenced;
    case OrvaneDeliveryType::reliableOrdered: return DeliveryMethod::ReliableOrdered;
    }
    // Reached only by a value outside the enum's names, such as a cast from 15, which therefore
    // travels Unreliable.
    return DeliveryMethod::Unreliable;
}

}  // namespace netclient
