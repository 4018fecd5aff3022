/*
 * Polls the advert instance every frame to show or hide two buttons, and passes their presses,
 * which arrive as messages, on to it; it keeps no loaded state of its own.
 */
#include "frontend/ads/AdsController.h"

#include <any>

namespace frontend {

void AdsController::awake() {
    onMessage("Show_Rewarded_Android_ADD_Money_25", [this](const std::any&) { Show_Rewarded_Android_ADD_Money_25(); });
    onMessage("Show_Rewarded_Android_Ivent_Speedrun",
              [this](const std::any&) { Show_Rewarded_Android_Ivent_Speedrun(); });
}

void AdsController::start() {
    // Looked up here and not in awake, because AdmobInitialize sets ADSInstance in its own awake,
    // which may not have run before this object's.
    if (AdmobInitialize::ADSInstance) admobInitialize = AdmobInitialize::ADSInstance;
}

void AdsController::update() {
    AdmobInitialize* ads = admobInitialize.get();
    if (!ads) return;
    if (engine::GameObject* button = button_Rewarded_Android_ADD_Money_25.get())
        button->setActive(ads->Rewarded_Android_ADD_Money_25_IS_LOAD);
    if (engine::GameObject* button = button_Rewarded_Android_Ivent_Speedrun.get())
        button->setActive(ads->Rewarded_Android_Ivent_Speedrun_IS_LOAD);
}

void AdsController::Show_Rewarded_Android_ADD_Money_25() {
    if (AdmobInitialize* ads = admobInitialize.get()) ads->Show_Rewarded_Android_ADD_Money_25();
}

void AdsController::Show_Rewarded_Android_Ivent_Speedrun() {
    if (AdmobInitialize* ads = admobInitialize.get()) ads->Show_Rewarded_Android_Ivent_Speedrun();
}

}  // namespace frontend
