#pragma once
// One cell of the pack lists: a pack slot showing its pack's name, or "Create" for an empty slot.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace frontend {

class MapPackSlot : public engine::Behaviour {
public:
    std::int32_t ID = 0;  // its slot
    engine::Ref<engine::Text> text;
    engine::Sprite spriteAktiv;
    engine::Sprite spriteDeaktiv;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> fon;  // the background, coloured when selected
    engine::Color Aktiv;
    engine::Color DeAktiv;

    ENGINE_REFLECT(MapPackSlot, text, spriteAktiv, spriteDeaktiv, icon, fon, Aktiv, DeAktiv)

    // Takes "ScrollCellIndex" from its list and "OpenMapPack" from its button, and follows the language applied.
    void awake() override;
    void onDestroy() override;
    // Shows slot idx: its pack's name with spriteAktiv, or "Create" (in the language chosen) with spriteDeaktiv
    // when it holds none.
    void ScrollCellIndex(int idx);
    // Selects this pack in the pack manager.
    void OpenMapPack();
    // Shows a name with spriteAktiv.
    void showPack(const std::string& name);
    void paint(bool selected);

private:
    void showCreate();

    bool showsCreate_ = false;
    engine::Event<>::Handle languageHandle_ = 0;
};

}  // namespace frontend
