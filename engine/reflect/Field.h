#pragma once

#include <string_view>
#include <utility>

namespace engine::reflect {

// One registered field: its key (the member's name) and the member it stands for.
template <class Owner, class Value>
struct Field {
    using OwnerType = Owner;
    using ValueType = Value;

    std::string_view name;
    Value Owner::*member;

    const Value& get(const Owner& owner) const { return owner.*member; }
    void set(Owner& owner, Value value) const { owner.*member = std::move(value); }
    // Runs change(Value&) on the member in place; returns what it returned.
    template <class Change>
    bool update(Owner& owner, Change&& change) const {
        return change(owner.*member);
    }
};

template <class Owner, class Value>
constexpr Field<Owner, Value> field(std::string_view name, Value Owner::*member) {
    return {name, member};
}

}  // namespace engine::reflect
