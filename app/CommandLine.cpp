/*
 * Reads the arguments once from left to right into a CommandLine, then checks the rules that join
 * several options. Those rules wait until the loop is over, so the options may come in either
 * order. The first problem found ends the parse with nullopt and a message in error, which main
 * prints in front of usage(). An option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, and the loop's own ++i then steps past it: with {"--frames",
        // "5"} i goes from 0 to 1 here and to 2 in the loop. The value is taken as it stands, even
        // when it looks like another option.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.dataDir = *v;
        } else if (arg == "--content") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.contentDir = *v;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            long n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars stops at the first character that is not part of the number, so "12x"
            // leaves end short of the text's end and is refused. An empty value or one too large
            // for long sets ec.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            line.frames = n;
        } else if (arg == "--bake-navigation") {
            if (i + 2 >= args.size()) {
                error = arg + " needs a scene and an output file";
                return std::nullopt;
            }
            line.bakeNavigation = NavigationBakeRequest{args[i + 1], args[i + 2]};
            i += 2;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    // main dereferences frames whenever a screenshot is asked for, so this check has to hold
    // there. Without --screenshot, --frames 0 is accepted.
    if (!line.screenshot.empty() && (!line.frames || *line.frames < 1)) {
        error = "--screenshot needs --frames N with N of at least 1";
        return std::nullopt;
    }
    if (!line.screenshot.empty() && line.headless) {
        error = "--screenshot needs a window, not --headless";
        return std::nullopt;
    }
    return line;
}

std::string usage() {
    return "usage: cellgate [--data-dir DIR] [--content DIR] [--frames N] [--headless] [--screenshot FILE]\n"
           "                [--bake-navigation SCENE OUT]\n"
           "  --data-dir DIR     where settings, maps and downloads are kept\n"
           "  --content DIR      the resource root (default: $CELLGATE_CONTENT, else ./content)\n"
           "  --frames N         run N frames, then quit\n"
           "  --headless         run without a window, drawing nothing\n"
           "  --screenshot FILE  write frame N (of --frames N) to FILE as a PNG, then quit\n"
           "  --bake-navigation SCENE OUT  bake the navigation map of scene SCENE into the file OUT, then quit\n";
}

}  // namespace app
