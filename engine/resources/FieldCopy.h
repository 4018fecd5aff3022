#pragma once
// Copies a registered field from an original component to its clone: values are assigned, references into the
// cloned tree are moved to their copies, lists and nested records element by element; a property goes through its
// setter once its value is copied.

#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ObjectRemap.h"

namespace engine::resources {

template <class T>
void copyField(const T& from, T& to, const ObjectRemap& remap);

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

}  // namespace detail

template <class T>
void copyField(const T& from, T& to, const ObjectRemap& remap) {
    if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        to = T(dynamic_cast<Target*>(remap(from.get())));
    } else if constexpr (detail::IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) copyField(from[i], to[i], remap);
    } else if constexpr (reflect::Reflected<T>) {
        reflect::forEachField<T>([&](const auto& field) {
            field.update(to, [&](auto& value) {
                copyField(field.get(from), value, remap);
                return true;
            });
        });
    } else {
        to = from;
    }
}

}  // namespace engine::resources
