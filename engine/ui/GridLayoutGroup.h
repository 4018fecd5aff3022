#pragma once
// Lays the active children of its object out in rows from the top left, in child order: each child becomes a
// cellSize rectangle, `columns` to a row, with `spacing` between them (canvas units). It arranges before each
// drawing and whenever arrange() is called.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class GridLayoutGroup : public Behaviour {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int columns = 1;  // less than 1 counts as 1

    ENGINE_REFLECT(GridLayoutGroup, cellSize, spacing, columns)

    void arrange();
    void lateUpdate() override { arrange(); }
};

}  // namespace engine
