#pragma once
// The system clipboard as the game writes it (share codes). The text is kept here and handed to the installed
// writer; without one (headless runs, tests) it is only kept.

#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    using Writer = std::function<void(const std::string&)>;

    static void setText(std::string text);
    // The text last set; empty before the first.
    static const std::string& text();
    // The desktop installs the window system's clipboard; an empty writer removes it.
    static void setWriter(Writer writer);
};

}  // namespace engine
