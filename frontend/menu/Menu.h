#pragma once
// The shell of scene "Menu": it owns the interface pages and switches between them with a fade of the page area,
// shows the player's money, renders the level camera into the menu background at the chosen resolution and sets
// the menu's atmosphere. The other menu screens show their pages through `_Menu`. It also is the error page of
// the back-end requests while it lives.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"

namespace frontend {

class Menu : public engine::Behaviour {
public:
    // The shell that woke last; absent once it is destroyed.
    static engine::Ref<Menu> _Menu;

    engine::Color DefoltFogColor;
    engine::Color DefoltLighetColor;
    engine::Color DefoltScyBoxColor;
    std::shared_ptr<engine::Material> SkyBox;
    engine::Ref<engine::SoftMask> PageMask;  // over the page area, faded through its channel weights
    std::shared_ptr<engine::AudioClip> clipButton;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Camera> CameraLevel;  // the camera behind the menu
    engine::Ref<engine::RawImage> fonImage;   // shows what CameraLevel renders
    engine::Ref<engine::Text> UIMoney;
    engine::Ref<engine::CanvasGroup> ShareUIText;  // the "copied" hint of the share buttons

    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> ErrorUI;
    engine::Ref<engine::GameObject> ErrorNoMoney;
    engine::Ref<engine::GameObject> MapPackSlotCreate;
    engine::Ref<engine::GameObject> MapSelection;
    engine::Ref<engine::GameObject> Workshop;
    engine::Ref<engine::GameObject> NoChangeMap;
    engine::Ref<engine::GameObject> Published;
    engine::Ref<engine::GameObject> ErrorPublishedMap;  // a back-end request failed
    engine::Ref<engine::GameObject> WorkshopPlayMap;

    engine::Ref<engine::GameObject> _LastOpenUI;  // the page shown
    engine::Ref<engine::GameObject> _OpenUI;      // the page to show next
    bool PlayOpenUI = false;                      // a fade has been asked for
    float TransperenFon = 1.0f;                   // visibility of the page area
    float speedLerp = 0.06f;                      // change of visibility per physics step

    std::shared_ptr<engine::RenderTexture> RenderTexture;

    ENGINE_REFLECT(Menu, DefoltFogColor, DefoltLighetColor, DefoltScyBoxColor, SkyBox, PageMask, clipButton,
                   audioSource, CameraLevel, fonImage, UIMoney, ShareUIText, loading, ErrorUI, ErrorNoMoney,
                   MapPackSlotCreate, MapSelection, Workshop, NoChangeMap, Published, ErrorPublishedMap,
                   WorkshopPlayMap, _LastOpenUI, TransperenFon, speedLerp)

    // Sets the menu's atmosphere at once, becomes `_Menu`, installs the error page and listens to the resolution
    // and player-record events; the message "OpenUI" (a page) reaches OpenUI, "ClosePage" (a page) ClosePage.
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    // Plays the click, makes the page the next one and starts the fade; a request during a fade retargets it.
    void OpenUI(engine::GameObject* page);
    // Hides a message page shown over the current page (published, an error): the Back of such a page closes it
    // beside opening the page behind, which the fade alone would leave covered.
    void ClosePage(engine::GameObject* page);
    // The money label shows `Money` of the stored player record; it is left as it is when none reads.
    void PlayerDataParse();
    void UpdatePlayerDate() { PlayerDataParse(); }
    // A new background texture of the stored resolution divided by 1 + 0.25 `ResolutionTarget` per side (each
    // truncated), with a 32-bit depth buffer; the level camera renders into it and the background shows it.
    void RTGeneration();
    // The error page of the requests: `ErrorPublishedMap` shown, `loading` hidden.
    void ShowRequestError();
    // Shows or hides the loading panel of the living shell; nothing without one.
    static void showLoading(bool shown);

private:
    engine::Event<>::Handle resolutionHandle_ = 0;
    engine::Event<>::Handle playerHandle_ = 0;
};

}  // namespace frontend
