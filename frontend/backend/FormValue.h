#pragma once
// One value of a request form, with the kind it was given as: an int is written as its decimal text, a float in
// its general text form ("en-us": at most 7 significant digits, "." as decimal point), a text as it is.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/NumberText.h"
#include "frontend/backend/Endpoint.h"

namespace frontend {

class FormValue {
public:
    FormValue(std::int32_t value) : kind_(FieldKind::Int), text_(engine::text::intText(value)) {}
    FormValue(float value) : kind_(FieldKind::FloatText), text_(engine::text::floatText(value)) {}
    FormValue(std::string value) : kind_(FieldKind::Text), text_(std::move(value)) {}
    FormValue(std::string_view value) : kind_(FieldKind::Text), text_(value) {}
    FormValue(const char* value) : kind_(FieldKind::Text), text_(value) {}

    FieldKind kind() const { return kind_; }
    const std::string& text() const { return text_; }

private:
    FieldKind kind_;
    std::string text_;
};

}  // namespace frontend
