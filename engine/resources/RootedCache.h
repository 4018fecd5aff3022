#pragma once
// Things read from the resource root, kept by root and name: a test that moves the root never sees what was read
// under another. Finding one builds no key, so a scene that asks for the same asset a thousand times pays little.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Resources.h"

namespace engine::resources {

template <class T>
class RootedCache {
public:
    // The entry of this name under the current root; nullptr when there is none.
    T* find(std::string_view name) {
        auto root = byRoot_.find(Resources::root().native());
        if (root == byRoot_.end()) return nullptr;
        auto found = root->second.find(name);
        return found == root->second.end() ? nullptr : &found->second;
    }

    T& insert(std::string_view name, T value) {
        auto& named = byRoot_[Resources::root().native()];
        return named.insert_or_assign(std::string(name), std::move(value)).first->second;
    }

    void clear() { byRoot_.clear(); }

private:
    std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>> byRoot_;
};

}  // namespace engine::resources
