#pragma once
// Assets that template and scene fields name by resource name (materials, meshes, clips...). The module that owns an
// asset type registers how to load one; each name is then loaded once, and every field naming it shares that asset.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine::resources {

class Assets {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    // Makes `loader` the way assets of type T are loaded (replacing an earlier one) and forgets loaded T assets.
    template <class T>
    static void setLoader(Loader<T> loader);

    template <class T>
    static bool hasLoader() {
        return hasLoader(std::type_index(typeid(T)));
    }

    // The T asset of this name under the current resource root, loaded on first use; nullptr when no loader is
    // registered for T or the loader finds nothing (a failure is not remembered).
    template <class T>
    static std::shared_ptr<T> load(std::string_view name) {
        return std::static_pointer_cast<T>(load(std::type_index(typeid(T)), name));
    }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(std::string_view name)>;
    static void setLoader(std::type_index type, ErasedLoader loader);
    static bool hasLoader(std::type_index type);
    static std::shared_ptr<void> load(std::type_index type, std::string_view name);
};

template <class T>
void Assets::setLoader(Loader<T> loader) {
    setLoader(std::type_index(typeid(T)),
              [loader = std::move(loader)](std::string_view name) -> std::shared_ptr<void> { return loader(name); });
}

}  // namespace engine::resources
