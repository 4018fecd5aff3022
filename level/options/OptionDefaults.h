#pragma once
// The option defaults a fresh preference store starts from. The start-up scene writes them after wiping the
// store; the settings hub's tests reach them through Settings::writeDefaults.

namespace level::options {

// Writes every option default into the game's store, in the order of OptionKeys.h; the resolution defaults are
// the screen's current size.
void writeDefaults();

}  // namespace level::options
