/*
 * Decides whether a form field's value is acceptable by looking up its name among the size and
 * content rules, with a default for unlisted names.
 */
#include "services/backend/FieldRules.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace backend {
namespace {

struct FieldRule {
    std::string_view name;
    std::size_t maxBytes;
    bool freeText;
};

constexpr std::size_t kRecordBytes = 4 * 1024 * 1024;
constexpr FieldRule kDefault{{}, 64, false};
constexpr std::array kRules{
    FieldRule{"SaveMap", kRecordBytes, true}, FieldRule{"SaveDialog", kRecordBytes, true},
    FieldRule{"JSON", 256 * 1024, true},      FieldRule{"text", 4 * 1024, true},
    FieldRule{"NamePack", 256, false},        FieldRule{"GoogleID", 128, false},
    FieldRule{"MobileID", 128, false},
};

bool isControl(char c) {
    // Where char is signed, a UTF-8 byte such as 0xD0 would be -48 without this cast and count as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool fieldAllowed(std::string_view name, std::string_view value) {
    const auto found = std::find_if(kRules.begin(), kRules.end(), [&](const FieldRule& r) { return r.name == name; });
    const FieldRule& rule = found == kRules.end() ? kDefault : *found;
    // The limit is in bytes: a field under the default rule takes 64 ASCII characters but only 32
    // two-byte Cyrillic letters.
    if (value.size() > rule.maxBytes) return false;
    return rule.freeText || std::none_of(value.begin(), value.end(), isControl);
}

}  // namespace backend
