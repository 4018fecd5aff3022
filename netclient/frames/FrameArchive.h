#pragma once

#include <cstddef>
#include <vector>

#include "netclient/frames/EntityFrameArchive.h"

namespace netclient {

// A ring of the last received transform states. Index 0 is the newest entry, 1 the oldest, Size() - 1 the one
// before the newest.
class FrameArchive {
public:
    // Throws std::out_of_range naming maxSize when it is 0 or less.
    explicit FrameArchive(int maxSize);

    // Overwrites the oldest entry; the first push of a fresh ring goes to slot 1.
    void Push(const EntityFrameArchive& item);
    int Size() const { return _maxSize; }
    // The entry at (newest slot + i) modulo the size.
    const EntityFrameArchive& operator[](std::size_t i) const;
    // New, zeroed storage of that size; throws like the constructor (and then keeps the old storage).
    void SetSize(int maxSize);

private:
    std::vector<EntityFrameArchive> _array;
    int _maxSize = 0;
    int _head = 0;
};

}  // namespace netclient
