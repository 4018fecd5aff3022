#pragma once
// The reward buttons of one scene: each is shown only while its placement is loaded, and a press is forwarded to
// the single advert instance. Without one (a scene opened directly) the buttons stay as the scene set them.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "frontend/ads/AdmobInitialize.h"

namespace frontend {

class AdsController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> button_Rewarded_Android_ADD_Money_25;
    engine::Ref<engine::GameObject> button_Rewarded_Android_Ivent_Speedrun;
    engine::Ref<AdmobInitialize> admobInitialize;

    ENGINE_REFLECT(AdsController, button_Rewarded_Android_ADD_Money_25, button_Rewarded_Android_Ivent_Speedrun)

    // Takes the buttons' presses as the messages of the two operations' names.
    void awake() override;
    void start() override;
    void update() override;

    void Show_Rewarded_Android_ADD_Money_25();
    void Show_Rewarded_Android_Ivent_Speedrun();
};

}  // namespace frontend
