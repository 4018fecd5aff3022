/*
 * Wraps PCRE2 for compiling, replacing and searching. Both matching methods first turn their input
 * into valid UTF-8 and then tell PCRE2 to skip its own check, so that conversion must stay ahead
 * of the calls. The compiled code is owned by the Regex, while match data lives for one call.
 */
#include "engine/text/Regex.h"

#include "engine/text/Utf8.h"

// Must come before the include: it makes the generic PCRE2 names mean the 8-bit library, matching
// the pcre2_real_code_8 declared in the header.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine::text {

void Regex::Free::operator()(pcre2_code* code) const { pcre2_code_free(code); }

std::optional<Regex> Regex::compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP, &error, &errorOffset, nullptr);
    if (!code) return std::nullopt;
    return Regex(code);
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    std::string subject = toValidUtf8(text);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), &pcre2_match_data_free);
    if (!match) return subject;
    // A first guess at the result size; a replacement that lengthens the text may need more, hence
    // the second attempt.
    std::string out(subject.size() + 16, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Passes the buffer's capacity in and brings back the length written, without the
        // terminating zero, or on overflow the size needed including it. Twenty "a" each replaced
        // by "xyz" need 61 where the first buffer has 36, so the second attempt gets 61 and the
        // result is cut to 60.
        PCRE2_SIZE length = out.size();
        int result = pcre2_substitute(
            code_.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
            PCRE2_NO_UTF_CHECK | PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH,
            match.get(), nullptr, reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
            reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (result >= 0) {
            out.resize(length);
            return out;
        }
        // Only a short buffer is worth another try; any other error returns the converted subject
        // with nothing replaced.
        if (result != PCRE2_ERROR_NOMEMORY) break;
        out.resize(length);  // the length needed, reported by the first attempt
    }
    return subject;
}

std::optional<std::string> Regex::firstMatch(std::string_view text) const {
    const std::string subject = toValidUtf8(text);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), &pcre2_match_data_free);
    if (!match) return std::nullopt;
    // No match and a matching error are both negative, and both come back as absent.
    if (pcre2_match(code_.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, PCRE2_NO_UTF_CHECK,
                    match.get(), nullptr) < 0)
        return std::nullopt;
    // The first pair holds the byte offsets of the whole match, start and end; groups would
    // follow.
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
    return subject.substr(bounds[0], bounds[1] - bounds[0]);
}

}  // namespace engine::text
