/*
 * Turns a URL-encoded request body into a map of decoded fields, or into nothing at all when any
 * part is malformed. Parsing cuts the body into pairs, decodes name and value apart, checks them
 * against the field rules and stores them. The getters then look up that map and parse numbers
 * only when asked.
 */
#include "services/backend/FormFields.h"

#include "engine/text/Utf8.h"
#include "services/backend/FieldRules.h"
#include "services/backend/StrictNumbers.h"

namespace backend {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both hex digits must lie inside the text: "%4" is refused, while "%41" gives 4 * 16
            // + 1 = 65, the letter A.
            if (i + 2 >= encoded.size()) return std::nullopt;
            int high = hexValue(encoded[i + 1]);
            int low = hexValue(encoded[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    // Checked only after decoding, since the bytes of one character may come as separate escapes,
    // such as "%C3%A9".
    if (!engine::text::isValidUtf8(out)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<FormFields> FormFields::parse(std::string_view body) {
    FormFields form;
    while (!body.empty()) {
        std::size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        // A trailing '&' just ends the loop, but "a=1&&b=2" yields an empty pair, which has no '='
        // and is refused.
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto name = decode(pair.substr(0, eq));
        auto value = decode(pair.substr(eq + 1));
        if (!name || !value || name->empty() || !fieldAllowed(*name, *value)) return std::nullopt;
        // emplace keeps the first entry and reports false for a repeated name.
        if (!form.fields_.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

std::optional<std::string> FormFields::text(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::int32_t> FormFields::integer(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return parseInt(it->second);
}

std::optional<float> FormFields::number(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return parseFloat(it->second);
}

}  // namespace backend
