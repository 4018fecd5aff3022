#pragma once
// The segment states of a flip-panel wall, {"SecretPanels":[…]}: one int per segment in segment order, 0 or 1.

#include <cstdint>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace level {

struct MyClassSecretPanel {
    std::vector<std::int32_t> SecretPanels;
    ENGINE_REFLECT(MyClassSecretPanel, SecretPanels)
};

}  // namespace level
