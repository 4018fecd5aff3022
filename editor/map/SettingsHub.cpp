/*
 * Holds the one shared reference that awake sets to its hub.
 */
#include "editor/map/SettingsHub.h"

namespace editor {

engine::Ref<SettingsHub> SettingsHub::current;

}  // namespace editor
