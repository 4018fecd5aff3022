#pragma once
// The style text has where no tag says otherwise: a label's colour, size and font style.

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    Color color = Color::white();
    float size = 14.0f;  // canvas units
    bool bold = false;
    bool italic = false;
};

}  // namespace engine
