/*
 * Puts a pack's share code on the clipboard, then fades the menu's hint in and out if there is
 * one.
 */
#include "frontend/menu/ShareCode.h"

#include "engine/anim/ComponentTweens.h"
#include "engine/platform/Clipboard.h"
#include "frontend/backend/VLUtilitu.h"
#include "frontend/menu/Menu.h"

namespace frontend {

namespace {
constexpr float kShareHintFade = 0.6f;
}

void copyShareCode(std::int32_t serverId) {
    engine::Clipboard::setText("Pub" + VLUtilitu::EncodeURL(serverId) + "end");
    Menu* menu = Menu::_Menu.get();
    engine::CanvasGroup* hint = menu ? menu->ShareUIText.get() : nullptr;
    if (!hint) return;
    hint->setAlpha(0.0f);
    // The hint can be destroyed during the fade-in, so the callback holds a Ref and tests it
    // before fading out.
    engine::Ref<engine::CanvasGroup> fading(hint);
    engine::tweenAlpha(*hint, 1.0f, kShareHintFade).onComplete([fading] {
        if (fading) engine::tweenAlpha(*fading, 0.0f, kShareHintFade);
    });
}

}  // namespace frontend
