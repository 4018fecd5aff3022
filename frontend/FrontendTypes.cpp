/*
 * Ties each front-end component class to the text name under which scenes and templates can ask
 * for it. The one function makes one ComponentTypes::add call per class, and nothing else here
 * runs or keeps state. A new component needs its header included above and its own add call in the
 * function.
 */
#include "frontend/FrontendTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "engine/ui/UiCodecs.h"
#include "frontend/ads/AdmobInitialize.h"
#include "frontend/ads/AdsController.h"
#include "frontend/chat/ChatMessage.h"
#include "frontend/chat/ShatControler.h"
#include "frontend/menu/ButtonMessage.h"
#include "frontend/menu/CameraView.h"
#include "frontend/menu/Consol.h"
#include "frontend/menu/ConsoleMessage.h"
#include "frontend/menu/MapPackSlot.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MapSlot.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuBuilding.h"
#include "frontend/menu/MenuEditMap.h"
#include "frontend/menu/enableSpawnSlider.h"
#include "frontend/speedrun/Speedrun.h"
#include "frontend/speedrun/SpeedrunMessage.h"
#include "frontend/startup/AuthenticationManager.h"
#include "frontend/workshop/MapWorkshopSlot.h"
#include "frontend/workshop/WorkshopLoad.h"

namespace frontend {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    // The qualifier matters: frontend::AuthenticationManager, declared in
    // frontend/backend/AuthenticationManager.h, only holds the PlayerData record and is no
    // behaviour.
    ComponentTypes::add<startup::AuthenticationManager>("AuthenticationManager");
    ComponentTypes::add<Menu>("Menu");
    ComponentTypes::add<Consol>("Consol");
    ComponentTypes::add<ConsoleMessage>("ConsoleMessage");
    ComponentTypes::add<MenuBuilding>("MenuBuilding");
    ComponentTypes::add<MenuEditMap>("MenuEditMap");
    ComponentTypes::add<MapPackSlot>("MapPackSlot");
    ComponentTypes::add<MapSlot>("MapSlot");
    // The text repeats the class name letter for letter, here with its small first letter;
    // renaming a class must not change the text while scene data still uses it.
    ComponentTypes::add<enableSpawnSlider>("enableSpawnSlider");
    ComponentTypes::add<MapPreview>("MapPreview");
    ComponentTypes::add<ButtonMessage>("ButtonMessage");
    ComponentTypes::add<CameraView>("CameraView");
    ComponentTypes::add<ShatControler>("ShatControler");
    ComponentTypes::add<ChatMessage>("ChatMessage");
    ComponentTypes::add<WorkshopLoad>("WorkshopLoad");
    ComponentTypes::add<MapWorkshopSlot>("MapWorkshopSlot");
    ComponentTypes::add<Speedrun>("Speedrun");
    ComponentTypes::add<SpeedrunMessage>("SpeedrunMessage");
    ComponentTypes::add<AdmobInitialize>("AdmobInitialize");
    ComponentTypes::add<AdsController>("AdsController");
}

}  // namespace frontend
