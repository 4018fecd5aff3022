/*
 * Cuts marked-up text into runs of one style in a single pass from left to right. The parser
 * copies text up to each <, then tries what follows as a tag: a tag it accepts changes the open
 * styles, and a refused one is written out as text. Bold, italic and underline are depth counters,
 * while colour, size and link are stacks whose last entry applies. Each piece of text takes the
 * style in force when it is emitted.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The names must be in lower case, because parseColor() lowers the typed name before comparing.
constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
};

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for negative values, which a plain char outside
    // ASCII may have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Gives no value for an unknown name, a wrong number of digits or a character that is not a hex
// digit, and the whole tag then stays as text.
std::optional<Color> parseColor(std::string_view value) {
    if (value.empty() || value[0] != '#') {
        std::string name = lower(value);
        for (const NamedColor& named : kNamedColors)
            if (named.name == name) return named.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char c : hex)
        if (hexDigit(c) < 0) return std::nullopt;
    bool shortForm = hex.size() <= 4;
    auto channel = [&](std::size_t i) {
        // A short digit stands for itself doubled, and 17 does that: #f80 gives 255, 8 * 17 = 136
        // and 0, the same as #ff8800.
        int v = shortForm ? hexDigit(hex[i]) * 17 : hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]);
        return static_cast<float>(v) / 255.0f;
    };
    std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
    return Color{channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
}

// With a current size of 20, 150% gives 30, +2 gives 22, -2 gives 18 and a bare 12 gives 12. A
// sign together with a percentage, as in +50%, is refused.
std::optional<float> parseSize(std::string_view value, float current) {
    bool relative = !value.empty() && (value[0] == '+' || value[0] == '-');
    bool percent = !value.empty() && value.back() == '%';
    // std::from_chars does not accept a leading plus, so it is cut off; a minus stays and makes
    // the parsed change negative.
    std::string_view number = value.substr(value.starts_with('+') ? 1 : 0);
    if (percent) number.remove_suffix(1);
    float parsed = 0.0f;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The end check refuses trailing characters, as in 12px.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    float size = percent ? current * parsed / 100.0f : relative ? current + parsed : parsed;
    // Written as a negated comparison so that NaN fails as well; a change that would take the size
    // below 0 is refused too.
    if (!(size >= 0.0f) || !std::isfinite(size) || (percent && relative)) return std::nullopt;
    return size;
}

std::string_view unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) {}

    // Good for one call per parser, since the runs are moved out at the end and the open styles
    // are not reset.
    std::vector<TextRun> run(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t open = text.find('<', at);
            if (open == std::string_view::npos) break;
            emit(text.substr(at, open - at));
            std::size_t close = text.find('>', open + 1);
            if (close != std::string_view::npos && apply(text.substr(open + 1, close - open - 1))) {
                at = close + 1;
            } else {
                // Only the < itself is given up, so a real tag further on is still found. In "1 <
                // 2 <b>x</b>" the first try reads " 2 <b" and fails; the scan resumes after the
                // first < and then meets <b>.
                emit("<");
                at = open + 1;
            }
        }
        if (at < text.size()) emit(text.substr(at));
        return std::move(runs_);
    }

private:
    TextRun current() const {
        TextRun r;
        r.color = colors_.empty() ? base_.color : colors_.back();
        r.size = sizes_.empty() ? base_.size : sizes_.back();
        // The base style and the tags are combined, so closing tags cannot switch off a bold or
        // italic base.
        r.bold = base_.bold || bold_ > 0;
        r.italic = base_.italic || italic_ > 0;
        r.underline = underline_ > 0;
        r.link = links_.empty() ? std::string() : links_.back();
        return r;
    }

    void emit(std::string_view piece) {
        if (piece.empty()) return;
        TextRun style = current();
        // Joining equal styles also puts the text of a refused tag back together with its
        // neighbours in one run.
        if (!runs_.empty() && runs_.back().sameStyle(style)) {
            runs_.back().text += piece;
            return;
        }
        style.text = std::string(piece);
        runs_.push_back(std::move(style));
    }

    // Applies the tag between < and >; false when it is no tag we know, so it stays as text.
    bool apply(std::string_view tag) {
        bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && std::isalpha(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
        std::string name = lower(tag.substr(0, nameEnd));
        std::string_view rest = tag.substr(nameEnd);
        // Nothing may follow the name in a closing tag, so "</b >" stays text.
        if (closing) return rest.empty() && close(name);
        if (rest.empty()) return toggle(name);
        if (rest[0] != '=') return false;
        return open(name, unquote(rest.substr(1)));
    }

    bool toggle(const std::string& name) {
        // Counted rather than flagged, so in <b><b>x</b>y</b> the y is still bold.
        int* depth = name == "b" ? &bold_ : name == "i" ? &italic_ : name == "u" ? &underline_ : nullptr;
        if (!depth) return false;
        ++*depth;
        return true;
    }

    bool open(const std::string& name, std::string_view value) {
        if (name == "color") {
            auto color = parseColor(value);
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            // Relative sizes build on the enclosing tag: from a base of 20, 150% and then +2
            // inside it give 32.
            auto size = parseSize(value, current().size);
            if (size) sizes_.push_back(*size);
            return size.has_value();
        }
        if (name == "link") {
            links_.emplace_back(value);
            return true;
        }
        return false;
    }

    // Looks only at the tag's own kind, so tags may overlap: in <b><i>x</b>y</i> the y is italic
    // but not bold.
    bool close(const std::string& name) {
        auto pop = [](auto& stack) {
            if (stack.empty()) return false;
            stack.pop_back();
            return true;
        };
        auto decrement = [](int& depth) {
            if (depth == 0) return false;
            --depth;
            return true;
        };
        if (name == "b") return decrement(bold_);
        if (name == "i") return decrement(italic_);
        if (name == "u") return decrement(underline_);
        if (name == "color") return pop(colors_);
        if (name == "size") return pop(sizes_);
        if (name == "link") return pop(links_);
        return false;
    }

    const TextStyle& base_;
    int bold_ = 0;
    int italic_ = 0;
    int underline_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<std::string> links_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view text, const TextStyle& base) { return Parser(base).run(text); }

std::vector<TextRun> RichText::plain(std::string_view text, const TextStyle& base) {
    // No run may be empty, so empty text gives no runs, as in parse().
    if (text.empty()) return {};
    TextRun run;
    run.text = std::string(text);
    run.color = base.color;
    run.size = base.size;
    run.bold = base.bold;
    run.italic = base.italic;
    return {run};
}

}  // namespace engine
