#pragma once
// One value of a document parsed by simdjson, seen through the same calls the codecs make on a parsed
// nlohmann::json (is_string, get, a member by key, iteration), so every Codec reads either without a copy of the tree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <simdjson.h>

namespace engine::json {

class DomValue {
public:
    using Element = simdjson::dom::element;
    using Type = simdjson::dom::element_type;

    explicit DomValue(Element element) : element_(element) {}

    bool is_null() const { return type() == Type::NULL_VALUE; }
    bool is_boolean() const { return type() == Type::BOOL; }
    bool is_string() const { return type() == Type::STRING; }
    bool is_array() const { return type() == Type::ARRAY; }
    bool is_object() const { return type() == Type::OBJECT; }
    bool is_number() const { return is_number_integer() || type() == Type::DOUBLE; }
    bool is_number_integer() const { return type() == Type::INT64 || type() == Type::UINT64; }
    // A whole number of zero or more, as the tree reader counts unsigned.
    bool is_number_unsigned() const {
        return type() == Type::UINT64 || (type() == Type::INT64 && element_.get_int64().value_unsafe() >= 0);
    }

    // Only for a value of that kind: bool, std::int64_t, std::uint64_t, double (also from a whole number),
    // std::string or std::string_view.
    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, bool>) {
            return element_.get_bool().value_unsafe();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return type() == Type::UINT64 ? static_cast<std::int64_t>(element_.get_uint64().value_unsafe())
                                          : element_.get_int64().value_unsafe();
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            return type() == Type::INT64 ? static_cast<std::uint64_t>(element_.get_int64().value_unsafe())
                                         : element_.get_uint64().value_unsafe();
        } else if constexpr (std::is_same_v<T, double>) {
            if (type() == Type::INT64) return static_cast<double>(element_.get_int64().value_unsafe());
            if (type() == Type::UINT64) return static_cast<double>(element_.get_uint64().value_unsafe());
            return element_.get_double().value_unsafe();
        } else {
            static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>);
            return T(element_.get_string().value_unsafe());
        }
    }

    // Elements of an array or members of an object.
    std::size_t size() const {
        if (is_array()) return element_.get_array().value_unsafe().size();
        if (is_object()) return element_.get_object().value_unsafe().size();
        return 0;
    }

    // The value of the key in an object, the last one when the key repeats (as the tree reader keeps it); nothing
    // when the key is absent or this is no object.
    std::optional<DomValue> member(std::string_view key) const {
        std::optional<DomValue> found;
        if (!is_object()) return found;
        for (const auto entry : object())
            if (entry.key == key) found = DomValue(entry.value);
        return found;
    }

    // The elements of an array in order; only for an array.
    class Iterator {
    public:
        explicit Iterator(simdjson::dom::array::iterator at) : at_(at) {}
        DomValue operator*() const { return DomValue(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        simdjson::dom::array::iterator at_;
    };
    Iterator begin() const { return Iterator(element_.get_array().value_unsafe().begin()); }
    Iterator end() const { return Iterator(element_.get_array().value_unsafe().end()); }

    // Only for an object.
    simdjson::dom::object object() const { return element_.get_object().value_unsafe(); }

private:
    Type type() const { return element_.type(); }

    Element element_;
};

// The codecs' text and member lookups (see Codec.h) on a simdjson value.
inline std::string_view textOf(const DomValue& string) { return string.get<std::string_view>(); }
inline std::optional<DomValue> findMember(const DomValue& object, std::string_view key) { return object.member(key); }

// All keys in one pass over the object, a repeated key keeping its last value; keys usually come in the order asked
// for, so each is tried against the one after the last match first.
template <std::size_t N>
std::array<std::optional<DomValue>, N> findMembers(const DomValue& object,
                                                   const std::array<std::string_view, N>& keys) {
    std::array<std::optional<DomValue>, N> found;
    if constexpr (N > 0) {
        if (!object.is_object()) return found;
        std::size_t next = 0;
        for (const auto entry : object.object()) {
            for (std::size_t tried = 0; tried < N; ++tried) {
                const std::size_t i = (next + tried) % N;
                if (keys[i] != entry.key) continue;
                found[i] = DomValue(entry.value);
                next = i + 1;
                break;
            }
        }
    }
    return found;
}

}  // namespace engine::json
