/*
 * Grows one path string as a reader descends; each Scope holds the length from before its own
 * step, so scopes must end in reverse order of entry.
 */
#include "engine/json/ReadContext.h"

namespace engine::json {

ReadContext::Scope ReadContext::enterKey(std::string_view name) {
    std::size_t length = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += name;
    return Scope(*this, length);
}

ReadContext::Scope ReadContext::enterIndex(std::size_t index) {
    std::size_t length = path_.size();
    path_ += '[' + std::to_string(index) + ']';
    return Scope(*this, length);
}

bool ReadContext::fail(std::string_view what) {
    if (reason_.empty()) reason_ = path_.empty() ? std::string(what) : path_ + ": " + std::string(what);
    return false;
}

}  // namespace engine::json
