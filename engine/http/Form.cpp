/*
 * Builds a URL-encoded form body, joining the fields in stored order with names and values
 * escaped.
 */
#include "engine/http/Form.h"

namespace engine::http {

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, so bytes above 127 index kHex correctly: the bytes C3 A9 become %C3%A9. A
        // space becomes %20, not a plus sign.
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string Form::encoded() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // A field adds at least its '=', so body is empty only before the first one.
        if (!body.empty()) body.push_back('&');
        body += percentEncode(name);
        body.push_back('=');
        body += percentEncode(value);
    }
    return body;
}

}  // namespace engine::http
