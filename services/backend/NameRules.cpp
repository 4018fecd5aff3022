#include "services/backend/NameRules.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace backend {
namespace {

class Pattern {
public:
    explicit Pattern(const char* pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP,
                              &error, &offset, nullptr);
        if (!code_) throw std::logic_error("bad name pattern");
    }
    ~Pattern() { pcre2_code_free(code_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // False also when the text is no valid UTF-8 (form values were checked before).
    bool found(std::string_view text) const {
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create_from_pattern(code_, nullptr), &pcre2_match_data_free);
        int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(), nullptr);
        return rc >= 0;
    }

private:
    pcre2_code* code_ = nullptr;
};

}  // namespace

bool isPlayerName(std::string_view name) {
    static const Pattern pattern(R"(\A(?=[\s]*\w)[\w\s]{1,15}\z)");
    return pattern.found(name);
}

bool isPackName(std::string_view name) {
    static const Pattern tag(R"(<\/?(?!color\b)\w+\b[^>]*>)");
    return !name.empty() && !tag.found(name);
}

}  // namespace backend
