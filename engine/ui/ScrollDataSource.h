#pragma once
// Fills a recycling list's cell with the content of a row.

namespace engine {

class GameObject;

class ScrollDataSource {
public:
    virtual ~ScrollDataSource() = default;
    virtual void provideData(GameObject& cell, int index) = 0;
};

}  // namespace engine
