#pragma once
// The fields of an URL-encoded request body, read strictly: every pair is "name=value", "%" is followed by two
// hex digits, "+" is a blank, names do not repeat, every name and value is valid UTF-8 and every value keeps
// its field's rules (FieldRules.h).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class FormFields {
public:
    // Absent when the body breaks any of the rules above. An empty body has no fields.
    static std::optional<FormFields> parse(std::string_view body);

    bool has(const std::string& name) const { return fields_.contains(name); }
    // Absent when the field is missing.
    std::optional<std::string> text(const std::string& name) const;
    // Absent when the field is missing or is no strict 32-bit decimal.
    std::optional<std::int32_t> integer(const std::string& name) const;
    // Absent when the field is missing or is no strict finite decimal float.
    std::optional<float> number(const std::string& name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace backend
