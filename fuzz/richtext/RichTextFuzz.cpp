// Chat lines from other players reach the rich-text parser and the layout as they were sent: any bytes must
// give non-empty runs that hold no more text than came in, and a layout whose every glyph has a box.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto runs = engine::RichText::parse(text, engine::TextStyle{});
    std::size_t kept = 0;
    for (const auto& run : runs) {
        if (run.text.empty() || !(run.size >= 0.0f) || !std::isfinite(run.size)) std::abort();
        kept += run.text.size();
    }
    if (kept > size) std::abort();
    engine::TextLayout::Settings settings;
    settings.rect = {0, 0, 120, 60};
    auto layout = engine::TextLayout::build(runs, settings);
    for (const auto& glyph : layout.glyphs())
        if (glyph.run >= runs.size() || glyph.box.width < 0.0f) std::abort();
    return 0;
}
