/*
 * Edits the line list of a dialogue record in place and maps voice ids to a gender and a mixer
 * group. New ids derive from the last line alone, so the ascending order must hold for them to
 * stay unique.
 */
#include "level/dialog/DialogRecord.h"

#include <algorithm>

namespace level {

DialogJsonData& addDialogLine(SaveDialogJSON& record) {
    auto& lines = record.DialogPackData;
    DialogJsonData line;
    // Wraps instead of overflowing on a record from outside that already holds the largest id.
    line.ID = lines.empty() ? 0 : static_cast<std::int32_t>(static_cast<std::uint32_t>(lines.back().ID) + 1u);
    lines.push_back(std::move(line));
    // The reference points into the vector, so a later add or removal may leave it dangling.
    return lines.back();
}

bool removeDialogLine(SaveDialogJSON& record, std::int32_t id) {
    auto& lines = record.DialogPackData;
    auto found = std::find_if(lines.begin(), lines.end(), [id](const DialogJsonData& line) { return line.ID == id; });
    if (found == lines.end()) return false;
    lines.erase(found);
    return true;
}

std::string_view voiceGender(std::int32_t IDGolos) { return IDGolos >= 2 ? "he" : "she"; }

std::string_view voiceMixerGroup(std::int32_t IDGolos) {
    if (IDGolos == 1) return "GirlRobot";
    if (IDGolos == 3) return "MenRobot";
    return {};
}

}  // namespace level
