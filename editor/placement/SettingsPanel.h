#pragma once
// A settings panel of placed mechanisms, living on the placement tool's object. The tool's settings button opens
// the panel that takes the aimed handle's name, so panels can be added without the tool knowing them.

#include <string_view>

#include "engine/core/Behaviour.h"

namespace level {
class ObjDataSave;
}  // namespace level

namespace editor {

class SettingsPanel : public engine::Behaviour {
public:
    // True when this panel edits the mechanisms whose settings handle has this name.
    virtual bool opensHandle(std::string_view handleName) const = 0;
    // Takes the mechanism as the panel's target and opens the panel.
    virtual void openFor(level::ObjDataSave& target) = 0;
};

}  // namespace editor
