#include "engine/json/DomDocument.h"

#include "engine/json/Parse.h"

namespace engine::json {
namespace {

// Big enough for any record text of the game at the first use; the parser grows when a text is larger.
constexpr std::size_t kInitialCapacity = 64 * 1024;

struct ThreadParser {
    simdjson::dom::parser parser;
    bool taken = false;
    bool allocated = false;
};

thread_local ThreadParser tlParser;

}  // namespace

DomDocument::DomDocument(std::string_view text) {
    if (tlParser.taken) {
        own_ = std::make_unique<simdjson::dom::parser>();
        parser_ = own_.get();
        if (parser_->allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS) return;
    } else {
        if (!tlParser.allocated) {
            if (tlParser.parser.allocate(kInitialCapacity, kMaxDepth) != simdjson::SUCCESS) return;
            tlParser.allocated = true;
        }
        tlParser.taken = true;
        parser_ = &tlParser.parser;
    }
    simdjson::dom::element element;
    if (parser_->parse(text.data(), text.size()).get(element) == simdjson::SUCCESS) root_.emplace(element);
}

DomDocument::~DomDocument() {
    if (parser_ == &tlParser.parser) tlParser.taken = false;
}

}  // namespace engine::json
