#include "engine/json/ReadContext.h"

namespace engine::json {

ReadContext::Scope ReadContext::enterKey(std::string_view name) {
    steps_.push_back({name, 0, false});
    return Scope(*this);
}

ReadContext::Scope ReadContext::enterIndex(std::size_t index) {
    steps_.push_back({{}, index, true});
    return Scope(*this);
}

std::string ReadContext::place() const {
    std::string path;
    for (const Step& step : steps_) {
        if (step.isIndex) {
            path += '[' + std::to_string(step.index) + ']';
            continue;
        }
        if (!path.empty()) path += '.';
        path += step.key;
    }
    return path;
}

bool ReadContext::fail(std::string_view what) {
    if (!reason_.empty()) return false;
    const std::string path = place();
    reason_ = path.empty() ? std::string(what) : path + ": " + std::string(what);
    return false;
}

}  // namespace engine::json
