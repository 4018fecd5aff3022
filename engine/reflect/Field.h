#pragma once

#include <string_view>

namespace engine::reflect {

// One registered field: its key (the member's name) and the member it stands for.
template <class Owner, class Value>
struct Field {
    using OwnerType = Owner;
    using ValueType = Value;

    std::string_view name;
    Value Owner::*member;
};

template <class Owner, class Value>
constexpr Field<Owner, Value> field(std::string_view name, Value Owner::*member) {
    return {name, member};
}

}  // namespace engine::reflect
