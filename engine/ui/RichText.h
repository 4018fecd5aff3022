#pragma once
// Rich-text mark-up of labels and chat lines, cut into runs. Tags (names in any case):
//   <b> <i> <u>                bold, italic, underline
//   <color=...>                #RGB, #RGBA, #RRGGBB, #RRGGBBAA, or black, blue, green, orange, purple, red,
//                              white, yellow
//   <size=...>                 an absolute size, a percentage of the current one (150%), or a change (+2, -2)
//   <link="id">                marks the text as the link with that id (quotes optional, ' or ")
// each closed by </name>. Tags of one kind nest: a closing tag brings back the style its opening replaced.
// A tag that is unknown, malformed or closes nothing is kept as text, as typed; tags left open run to the end.

#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class RichText {
public:
    // The runs of text in order; adjacent stretches of one style are one run, and no run is empty.
    static std::vector<TextRun> parse(std::string_view text, const TextStyle& base);
    // The whole text as one run of the base style (labels with rich text off).
    static std::vector<TextRun> plain(std::string_view text, const TextStyle& base);
};

}  // namespace engine
