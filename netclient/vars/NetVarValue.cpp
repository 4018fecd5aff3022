/*
 * Compares two variable values for change detection, treating two NaNs as equal.
 */
#include "netclient/vars/NetVarValue.h"

#include <cmath>

namespace netclient {

bool sameNetVarValue(const NetVarValue& a, const NetVarValue& b) {
    // Different types are never equal, even int32 5 and int64 5; this also guarantees that
    // std::get below finds the type it asks for.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            const T& other = std::get<T>(b);
            if constexpr (std::is_floating_point_v<T>) {
                return value == other || (std::isnan(value) && std::isnan(other));
            } else {
                return value == other;
            }
        },
        a);
}

}  // namespace netclient
