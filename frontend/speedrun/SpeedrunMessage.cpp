/*
 * Fills one row of the speed-run boards: the list sends a row index, and the place, name, time and
 * award come from the screen held in Speedrun::speedrun.
 */
#include "frontend/speedrun/SpeedrunMessage.h"

#include <any>

#include "engine/text/NumberText.h"
#include "frontend/menu/TagFilter.h"
#include "frontend/speedrun/Speedrun.h"
#include "level/time/RunTimeText.h"

namespace frontend {

void SpeedrunMessage::awake() {
    onMessage("ScrollCellIndex", [this](const std::any& idx) { ScrollCellIndex(std::any_cast<int>(idx)); });
}

void SpeedrunMessage::ScrollCellIndex(int idx) {
    Speedrun* screen = Speedrun::speedrun.get();
    // With no screen, or an index outside the loaded rows, the labels keep the text they had.
    if (!screen || idx < 0 || idx >= static_cast<int>(screen->IventSpeedrunDatas.IventSpeedrunData.size())) return;
    const auto& row = screen->IventSpeedrunDatas.IventSpeedrunData[static_cast<std::size_t>(idx)];
    // A row past the end of the awards shows 0.
    const std::int32_t award = idx < static_cast<int>(screen->Awards.size()) ? screen->Awards[idx] : 0;
    const bool own = row.PlayerID == screen->playerId();
    // The green tag goes on after the name has been filtered, so it wraps the cleaned text.
    auto put = [own](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* t = label.get()) t->text = own ? "<color=green>" + text + "</color>" : text;
    };
    put(ID, engine::text::intText(idx + 1));
    // Names come from other players' clients: only colour tags may style them.
    put(NAME, stripTagsExceptColour(row.Name));
    put(TIME, level::runTimeText(row.Time));
    put(REWARD, engine::text::intText(award));
}

}  // namespace frontend
