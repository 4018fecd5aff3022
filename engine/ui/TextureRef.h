#pragma once
// A texture as the interface model names it: a resource name, or a texture object made at run time that the
// drawing backend recognises (the interface never looks inside it; holding it keeps it alive).

#include <memory>
#include <string>

namespace engine {

struct TextureRef {
    std::string name;
    std::shared_ptr<const void> object;

    bool empty() const { return name.empty() && !object; }
    bool operator==(const TextureRef&) const = default;
};

}  // namespace engine
