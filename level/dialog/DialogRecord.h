#pragma once
// The dialogue record of a map, stored beside its map record: every dialogue line in ascending id order. A
// dialogue object of the map keeps only the ids of its lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace level {

struct DialogJsonData {
    std::int32_t ID = 0;     // unique within the map
    std::string DialogName;  // speaker shown with the subtitle
    std::string DialogText;
    std::int32_t IDGolos = 0;    // voice id 0..3
    bool AudioDownliad = false;  // a recording of the current text exists on the back end
    std::string BotID;           // the recording's bot number as text; "" when none
    std::string FileID;          // the recording's file id; "" when none
    ENGINE_REFLECT(DialogJsonData, ID, DialogName, DialogText, IDGolos, AudioDownliad, BotID, FileID)
};

struct SaveDialogJSON {
    std::vector<DialogJsonData> DialogPackData;
    ENGINE_REFLECT(SaveDialogJSON, DialogPackData)
};

// Appends a line with the next id: 0 for an empty record, else the last line's id + 1 (a removed last id may come
// back). Returns the new line.
DialogJsonData& addDialogLine(SaveDialogJSON& record);

// Removes the first line with this id; false when there is none.
bool removeDialogLine(SaveDialogJSON& record, std::int32_t id);

// The "gender" sent when a line of this voice is voiced: "she" for 0 and 1, "he" for 2 and above.
std::string_view voiceGender(std::int32_t IDGolos);

// The audio mixer group a voice plays through: "GirlRobot" for 1, "MenRobot" for 3, none ("") otherwise.
std::string_view voiceMixerGroup(std::int32_t IDGolos);

}  // namespace level
