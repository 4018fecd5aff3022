#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::reflect {

// A registered value kept behind a getter and a setter (state a type has to push somewhere when it changes):
// its key (the getter's name), read through the getter and written through the setter. Registered beside member
// fields and used the same way.
template <class Owner, class Getter, class Setter>
struct Property {
    using OwnerType = Owner;
    using ValueType = std::remove_cvref_t<decltype((std::declval<const Owner&>().*std::declval<Getter>())())>;
    static_assert(std::is_void_v<decltype((std::declval<Owner&>().*std::declval<Setter>())(std::declval<ValueType>()))>,
                  "a property's setter takes the getter's value and returns nothing");

    std::string_view name;
    Getter getter;
    Setter setter;

    ValueType get(const Owner& owner) const { return (owner.*getter)(); }
    void set(Owner& owner, ValueType value) const { (owner.*setter)(std::move(value)); }
    // Runs change(ValueType&) on a copy of the value and hands the copy to the setter when change returns true;
    // returns what it returned.
    template <class Change>
    bool update(Owner& owner, Change&& change) const {
        ValueType value = get(owner);
        if (!change(value)) return false;
        set(owner, std::move(value));
        return true;
    }
};

template <class Owner, class Getter, class Setter>
constexpr Property<Owner, Getter, Setter> property(std::string_view name, Getter getter, Setter setter) {
    return {name, getter, setter};
}

}  // namespace engine::reflect
