#pragma once
// A whole document parsed by simdjson, for the fast record reader. Parsing reuses one parser per thread, so a
// large map costs no allocation once one was read; a document read while another is open gets a parser of its own.

#include <memory>
#include <optional>
#include <string_view>

#include <simdjson.h>

#include "engine/json/DomValue.h"

namespace engine::json {

class DomDocument {
public:
    // Parses `text`; root() is nothing when simdjson refuses it: malformed text, ill-formed UTF-8, a number of
    // more than 64 bits, nesting deeper than kMaxDepth.
    explicit DomDocument(std::string_view text);
    ~DomDocument();
    DomDocument(const DomDocument&) = delete;
    DomDocument& operator=(const DomDocument&) = delete;

    // The top value; valid while this document lives.
    const std::optional<DomValue>& root() const { return root_; }

private:
    std::unique_ptr<simdjson::dom::parser> own_;  // only while the thread's parser is taken
    simdjson::dom::parser* parser_ = nullptr;
    std::optional<DomValue> root_;
};

}  // namespace engine::json
