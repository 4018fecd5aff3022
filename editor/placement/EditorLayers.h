#pragma once
// The layers the editor's content puts objects on, by the numbers the templates store, and their names.

#include <cstdint>

namespace editor {

struct EditorLayers {
    static constexpr int kDefault = 0;
    static constexpr int kSectorChild = 8;       // "SectorChild": the faces of sectors
    static constexpr int kMechanismSetting = 9;  // "Mechanism Setting": settings handles of placed mechanisms
    static constexpr int kMeh = 10;              // "meh"

    static constexpr std::uint32_t mask(int layer) { return 1u << layer; }

    // Names the layers in the current runtime's physics settings (each only while it has no name yet).
    static void name();
};

}  // namespace editor
