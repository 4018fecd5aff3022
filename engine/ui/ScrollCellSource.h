#pragma once
// Where a recycling list gets its cells and where it gives them back.

namespace engine {

class GameObject;

class ScrollCellSource {
public:
    virtual ~ScrollCellSource() = default;
    // An active cell for row index: a pooled one or a new one.
    virtual GameObject& getObject(int index) = 0;
    // A cell the list no longer shows.
    virtual void returnObject(GameObject& cell) = 0;
};

}  // namespace engine
