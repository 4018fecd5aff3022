#pragma once
// An URL-encoded form: fields keep the order they were added in, names may repeat.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

class Form {
public:
    using Field = std::pair<std::string, std::string>;

    void add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    // The body "name=value&name=value" with both sides percent-encoded.
    std::string encoded() const;

private:
    std::vector<Field> fields_;
};

// Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as "%XX" with
// upper-case hex digits, so UTF-8 text and "&=+" survive any form decoder.
std::string percentEncode(std::string_view text);

}  // namespace engine::http
