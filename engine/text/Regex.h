#pragma once
// Regular expressions over UTF-8 text with Unicode classes: \w, \d, \s and \b know Cyrillic and every other script,
// as player names and chat lines need.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

namespace engine::text {

class Regex {
public:
    // Absent when the pattern does not compile.
    static std::optional<Regex> compile(std::string_view pattern);

    // The text with every match replaced by `replacement`, taken literally. Ill-formed UTF-8 in the text is first
    // replaced by U+FFFD. Should matching hit the engine's resource limit, the text from there on is kept as is.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;
    // The text of the first match (ill-formed UTF-8 replaced as above); absent when nothing matches or matching
    // hits the resource limit.
    std::optional<std::string> firstMatch(std::string_view text) const;

private:
    struct Free {
        void operator()(pcre2_real_code_8* code) const;
    };
    explicit Regex(pcre2_real_code_8* code) : code_(code) {}
    std::unique_ptr<pcre2_real_code_8, Free> code_;
};

}  // namespace engine::text
