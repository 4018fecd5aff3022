/*
 * Keeps a fixed number of transform states in a ring, where a push moves the head forward and
 * overwrites what was there.
 */
#include "netclient/frames/FrameArchive.h"

#include <stdexcept>

namespace netclient {
namespace {

int checkedSize(int maxSize) {
    if (maxSize <= 0) throw std::out_of_range("maxSize: Size of the buffer must be greater than zero.");
    return maxSize;
}

}  // namespace

FrameArchive::FrameArchive(int maxSize) { SetSize(maxSize); }

void FrameArchive::Push(const EntityFrameArchive& item) {
    _head = (_head + 1) % _maxSize;
    _array[static_cast<std::size_t>(_head)] = item;
}

// With size 10 and the head at slot 3, index 0 reads slot 3, index 1 slot 4 and index 9 slot 2.
const EntityFrameArchive& FrameArchive::operator[](std::size_t i) const {
    return _array[(static_cast<std::size_t>(_head) + i) % _array.size()];
}

void FrameArchive::SetSize(int maxSize) {
    _array.assign(static_cast<std::size_t>(checkedSize(maxSize)), EntityFrameArchive{});
    _maxSize = maxSize;
    _head = 0;
}

}  // namespace netclient
