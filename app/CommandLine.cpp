/*
 * Turns the argument list into a CommandLine in a single left-to-right pass, then checks the rules
 * that span several options, so options may come in any order. The first bad argument ends the
 * pass with a failure that carries the message; printing it is left to the caller. A repeated
 * option replaces its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

engine::Result<CommandLine> parseCommandLine(const std::vector<std::string>& args) {
    using Parsed = engine::Result<CommandLine>;
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound once per round, so arg still names the option after value() has moved i on to the
        // option's value.
        const std::string& arg = args[i];
        // The option's value, or null when the arguments end before it.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        auto missing = [&] { return Parsed::failure(arg + " needs a value"); };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--data-dir") {
            // value() advances i, so the loop does not read the value again as an option.
            const std::string* v = value();
            if (!v) return missing();
            line.dataDir = *v;
        } else if (arg == "--content") {
            const std::string* v = value();
            if (!v) return missing();
            line.contentDir = *v;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return missing();
            line.screenshot = *v;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return missing();
            long n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // from_chars stops at the first character that does not fit, so the end is compared
            // too: "12x" stops at the x and is refused, as are an empty text and a number too
            // large for long. 0 passes.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0)
                return Parsed::failure("--frames takes a whole number of frames, not '" + *v + "'");
            line.frames = n;
        } else if (arg == "--bake-navigation") {
            if (i + 2 >= args.size()) return Parsed::failure(arg + " needs a scene and an output file");
            line.bakeNavigation = NavigationBakeRequest{args[i + 1], args[i + 2]};
            // Leaves i on the output file; the loop's own ++i then steps past it.
            i += 2;
        } else {
            return Parsed::failure("unknown argument '" + arg + "'");
        }
    }
    // Checked after the loop because --frames may follow --screenshot. The frame loop in main
    // reads the count without testing it and relies on this.
    if (!line.screenshot.empty() && (!line.frames || *line.frames < 1))
        return Parsed::failure("--screenshot needs --frames N with N of at least 1");
    if (!line.screenshot.empty() && line.headless)
        return Parsed::failure("--screenshot needs a window, not --headless");
    return Parsed::success(std::move(line));
}

std::string usage() {
    return "usage: cellgate [--data-dir DIR] [--content DIR] [--frames N] [--headless] [--screenshot FILE]\n"
           "                [--bake-navigation SCENE OUT]\n"
           "  --data-dir DIR     where settings, maps and downloads are kept (default: $XDG_DATA_HOME/cellgate,\n"
           "                     else ~/.local/share/cellgate)\n"
           "  --content DIR      the resource root (default: $CELLGATE_CONTENT, else content beside the\n"
           "                     executable, else share/cellgate/content beside its bin folder)\n"
           "  --frames N         run N frames, then quit\n"
           "  --headless         run without a window, drawing nothing\n"
           "  --screenshot FILE  write frame N (of --frames N) to FILE as a PNG, then quit\n"
           "  --bake-navigation SCENE OUT  bake the navigation map of scene SCENE into the file OUT, then quit\n";
}

}  // namespace app
