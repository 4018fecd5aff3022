#pragma once

#include <cstdint>
#include <utility>

#include "netclient/messages/MessNetEntityInstantiate.h"

namespace netclient {

// A deferred creation (type 0, from the announcement) or destruction (type 1, by net id) of an entity that no
// client owns.
struct QueueInstantiateDestroy {
    static constexpr std::uint8_t kInstantiate = 0;
    static constexpr std::uint8_t kDestroy = 1;

    explicit QueueInstantiateDestroy(InternalMessages::MessNetEntityInstantiate announced)
        : type(kInstantiate), message(std::move(announced)) {}
    explicit QueueInstantiateDestroy(std::int32_t id) : type(kDestroy), netID(id) {}

    std::uint8_t type;
    std::int32_t netID = 0;
    InternalMessages::MessNetEntityInstantiate message;
};

}  // namespace netclient
