#pragma once
// The dialogue record of the map being edited, one per editor scene: the loader fills it, the dialogue editor edits
// it, the saver writes it, and a deleted dialogue object takes its lines out of it.

#include "engine/core/Scene.h"
#include "level/dialog/DialogRecord.h"

namespace level {

class MapDialogs : public engine::SceneService {
public:
    explicit MapDialogs(engine::Scene&) {}

    SaveDialogJSON SavingDialogs;
};

}  // namespace level
