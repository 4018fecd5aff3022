#pragma once
// Removes one entry from a list that holds each value at most once, searching from the back: the entries that
// leave soonest are mostly the newest, so removing them costs little even from a long list. The order of the
// others is kept. False when the value is not listed.

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
bool eraseLast(std::vector<T>& list, const std::type_identity_t<T>& value) {
    auto at = std::find(list.rbegin(), list.rend(), value);
    if (at == list.rend()) return false;
    list.erase(std::next(at).base());
    return true;
}

}  // namespace engine
