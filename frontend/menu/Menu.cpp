/*
 * Runs the fade between menu pages and keeps the background texture, the money label and the
 * request error page current. OpenUI only notes the wanted page; fixedUpdate fades the page area
 * out, swaps the pages once it is invisible and fades it back in. The settings events call into
 * the shell from awake until onDestroy.
 */
#include "frontend/menu/Menu.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/prefs/Preferences.h"
#include "frontend/backend/ErrorPage.h"
#include "frontend/backend/PlayerRecord.h"
#include "level/atmosphere/FogUtility.h"
#include "level/options/OptionKeys.h"
#include "level/settings/SettingsEvents.h"

namespace frontend {
namespace {

constexpr float kMenuFogDensity = 0.01f;

void show(const engine::Ref<engine::GameObject>& page, bool shown) {
    if (engine::GameObject* object = page.get()) object->setActive(shown);
}

}  // namespace

engine::Ref<Menu> Menu::_Menu;

void Menu::awake() {
    level::FogUtility::FogLerp(SkyBox, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, kMenuFogDensity, 0.0f);
    _Menu = this;
    // The handler holds a Ref and tests it, so a request that fails after the shell is gone does
    // not touch it.
    ErrorPage::setHandler([menu = engine::Ref<Menu>(this)] {
        if (menu) menu->ShowRequestError();
    });
    resolutionHandle_ = level::SettingsEvents::_Resolution.subscribe([this] { RTGeneration(); });
    playerHandle_ = level::SettingsEvents::_UpdatePlayerDate.subscribe([this] { UpdatePlayerDate(); });
    // A message without a page passes null, which drops a page still waiting and lets the area
    // fade back in.
    onMessage("OpenUI", [this](const std::any& page) {
        OpenUI(page.has_value() ? std::any_cast<engine::GameObject*>(page) : nullptr);
    });
    onMessage("ClosePage", [this](const std::any& page) {
        if (page.has_value()) ClosePage(std::any_cast<engine::GameObject*>(page));
    });
}

void Menu::start() {
    RTGeneration();
    PlayerDataParse();
}

void Menu::onDestroy() {
    // Both subscriptions capture a bare `this`, so they have to end with the shell.
    level::SettingsEvents::_Resolution.unsubscribe(resolutionHandle_);
    level::SettingsEvents::_UpdatePlayerDate.unsubscribe(playerHandle_);
    // A newer shell keeps the page it installed.
    if (!_Menu) ErrorPage::setHandler({});
}

void Menu::OpenUI(engine::GameObject* page) {
    if (engine::AudioSource* source = audioSource.get(); source && clipButton) source->playOneShot(clipButton);
    _OpenUI = page;
    PlayOpenUI = true;
}

void Menu::ClosePage(engine::GameObject* page) {
    if (page) page->setActive(false);
}

void Menu::fixedUpdate() {
    if (!PlayOpenUI) return;
    if (_OpenUI) {
        // At 0.06 per step from 1, the 16th step leaves about 0.04 and the 17th falls below 0 and
        // swaps the pages; with _OpenUI then empty, 17 more steps bring it back to 1.
        TransperenFon -= speedLerp;
        if (TransperenFon < 0.0f) {
            TransperenFon = 0.0f;
            // Hiding comes before showing, so reopening the page already shown leaves it visible.
            show(_LastOpenUI, false);
            show(_OpenUI, true);
            _LastOpenUI = _OpenUI;
            _OpenUI = nullptr;
        }
    } else {
        TransperenFon = std::min(TransperenFon + speedLerp, 1.0f);
    }
    if (engine::SoftMask* mask = PageMask.get()) mask->channelWeights = {0.0f, 0.0f, 0.0f, TransperenFon};
}

void Menu::PlayerDataParse() {
    auto player = PlayerRecord::load();
    if (!player) return;
    if (engine::Text* label = UIMoney.get()) label->text = std::to_string(player->Money);
}

void Menu::RTGeneration() {
    const auto& store = engine::prefs::Preferences::store();
    // Target 0 keeps the full size; target 2 gives a divisor of 1.5, so 1920 x 1080 becomes 1280 x
    // 720.
    float divisor = static_cast<float>(store.getInt(level::options::ResolutionTarget)) * 0.25f + 1.0f;
    int width = static_cast<int>(static_cast<float>(store.getInt(level::options::ResolutionWidth)) / divisor);
    int height = static_cast<int>(static_cast<float>(store.getInt(level::options::ResolutionHeight)) / divisor);
    RenderTexture = std::make_shared<engine::RenderTexture>(width, height, 32);
    // Camera and background have to change together, or the background would go on showing a
    // texture the camera no longer fills.
    if (engine::Camera* camera = CameraLevel.get()) camera->setTargetTexture(RenderTexture);
    if (engine::RawImage* image = fonImage.get())
        image->texture = engine::TextureRef{{}, std::shared_ptr<const engine::Texture>(RenderTexture)};
}

void Menu::showLoading(bool shown) {
    if (Menu* menu = _Menu.get()) show(menu->loading, shown);
}

void Menu::ShowRequestError() {
    show(ErrorPublishedMap, true);
    show(loading, false);
}

}  // namespace frontend
