/*
 * Fills a console line cell when its list sends a row number, copying that row from the LogsData
 * of the Consol found among its parents.
 */
#include "frontend/menu/ConsoleMessage.h"

#include <any>

#include "frontend/menu/Consol.h"

namespace frontend {
namespace {

constexpr float kLineMargin = 17.0f;

}  // namespace

void ConsoleMessage::awake() {
    // The row has to arrive as an int; any other type makes any_cast throw.
    onMessage("ScrollCellIndex", [this](const std::any& idx) { ScrollCellIndex(std::any_cast<int>(idx)); });
}

void ConsoleMessage::ScrollCellIndex(int idx) {
    auto* console = getComponentInParent<Consol>(true);
    if (!console || idx < 0 || idx >= static_cast<int>(console->LogsData.logs.size())) return;
    const Consol::log& line = console->LogsData.logs[static_cast<std::size_t>(idx)];
    LogInfo = line.LogInfo;
    Text = line.Text;
    engine::Text* label = MessageText.get();
    if (!label) return;
    label->text = std::string(LogInfo == 1 ? "<color=#D9D9D9>" : "<color=red>") + Text + "</color>";
    // Measured after the text is set: a text 40 high gives a preferred height of 57.
    if (engine::LayoutElement* layout = Layout.get()) layout->preferredHeight = label->preferredHeight() + kLineMargin;
}

}  // namespace frontend
