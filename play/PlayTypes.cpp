/*
 * Ties the name strings used in scenes and templates to the C++ component classes of play, and
 * gives the asset system a way to load footstep surfaces. The function is one flat list of
 * registrations followed by one loader; it keeps no state of its own, and what it registers is
 * held by ComponentTypes and Assets. Components that work together, such as Interactions and
 * CubeTransperent, are registered separately and find each other at run time.
 */
#include "play/PlayTypes.h"

#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/Resources.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/carrying/CubeTransperent.h"
#include "play/carrying/Interactions.h"
#include "play/decor/Lights.h"
#include "play/decor/Rotation.h"
#include "play/decor/VideoPodskazki.h"
#include "play/decor/WallRandomaizer.h"
#include "play/dialog/DialogPlayMod.h"
#include "play/dialog/SubTitr.h"
#include "play/laser/Laser.h"
#include "play/level/FinishTrigger.h"
#include "play/level/KillSystem.h"
#include "play/level/PlayButton.h"
#include "play/level/PlayMapBuild.h"
#include "play/level/PlayMenu.h"
#include "play/level/PlayUIControler.h"
#include "play/lifts/LiftController.h"
#include "play/lifts/StartRoomDoor.h"
#include "play/lifts/VL.h"
#include "play/logic/AND.h"
#include "play/logic/LogicStartSignal.h"
#include "play/logic/NOT.h"
#include "play/logic/OR.h"
#include "play/logic/XOR.h"
#include "play/mechanisms/DoorController.h"
#include "play/mechanisms/DropperController.h"
#include "play/mechanisms/Fog.h"
#include "play/mechanisms/GravityRampControler.h"
#include "play/mechanisms/LaserTransmitterController.h"
#include "play/mechanisms/LestnisaControl.h"
#include "play/mechanisms/LighetControl.h"
#include "play/mechanisms/PoleController.h"
#include "play/mechanisms/PortalFramesController.h"
#include "play/mechanisms/SecretPanel.h"
#include "play/player/AudioControler.h"
#include "play/player/ControllerDeviceConnect.h"
#include "play/player/FirstPersonControllerPlay.h"
#include "play/player/PhysicsSurface.h"
#include "play/player/WeaponSway.h"
#include "play/portals/AnimAydioPlay.h"
#include "play/portals/PlayerPortalTraveller.h"
#include "play/portals/Portal.h"
#include "play/portals/PortalGun.h"
#include "play/portals/PortalTerasform.h"
#include "play/settings/Settings.h"
#include "play/sources/LaserResiverController.h"
#include "play/sources/LeverButton.h"
#include "play/sources/TriggerActivController.h"

namespace play {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    // The compiler checks the template argument but not the string, so a misspelt name still
    // builds. Here each string equals its class name, unusual spellings included; renaming a class
    // must leave the string alone unless the scenes and templates that use it change too.
    ComponentTypes::add<Settings>("Settings");
    // PostEffectEdit writes into a MobilePostProcessing it refers to and listens to static events
    // of Settings.
    ComponentTypes::add<PostEffectEdit>("PostEffectEdit");
    ComponentTypes::add<MobilePostProcessing>("MobilePostProcessing");
    // CubeTransperent asks the current PlayMapBuild whether a body has left the level; without
    // one, that check is skipped.
    ComponentTypes::add<PlayMapBuild>("PlayMapBuild");
    ComponentTypes::add<FinishTrigger>("FinishTrigger");
    ComponentTypes::add<KillSystem>("KillSystem");
    ComponentTypes::add<PlayUIControler>("PlayUIControler");
    ComponentTypes::add<PlayMenu>("PlayMenu");
    ComponentTypes::add<PlayButton>("PlayButton");
    // The gate names are in capitals because and, or, xor and not in lower case are operator
    // tokens in C++ and cannot name a class.
    ComponentTypes::add<AND>("AND");
    ComponentTypes::add<OR>("OR");
    ComponentTypes::add<XOR>("XOR");
    ComponentTypes::add<NOT>("NOT");
    ComponentTypes::add<LogicStartSignal>("LogicStartSignal");
    // Interactions looks for this component on the parents of the handle the player aims at, so
    // the handle itself need not carry it.
    ComponentTypes::add<LeverButton>("LeverButton");
    ComponentTypes::add<LaserResiverController>("LaserResiverController");
    ComponentTypes::add<TriggerActivController>("TriggerActivController");
    ComponentTypes::add<Fog>("Fog");
    ComponentTypes::add<DoorController>("DoorController");
    ComponentTypes::add<DropperController>("DropperController");
    ComponentTypes::add<GravityRampControler>("GravityRampControler");
    ComponentTypes::add<LaserTransmitterController>("LaserTransmitterController");
    ComponentTypes::add<LighetControl>("LighetControl");
    ComponentTypes::add<PoleController>("PoleController");
    ComponentTypes::add<PortalFramesController>("PortalFramesController");
    ComponentTypes::add<SecretPanel>("SecretPanel");
    ComponentTypes::add<LestnisaControl>("LestnisaControl");
    ComponentTypes::add<StartRoomDoor>("StartRoomDoor");
    ComponentTypes::add<LiftController>("LiftController");
    ComponentTypes::add<VL>("VL");
    ComponentTypes::add<DialogPlayMod>("DialogPlayMod");
    ComponentTypes::add<SubTitr>("SubTitr");
    ComponentTypes::add<VideoPodskazki>("VideoPodskazki");
    ComponentTypes::add<WallRandomaizer>("WallRandomaizer");
    ComponentTypes::add<Lights>("Lights");
    ComponentTypes::add<Rotation>("Rotation");
    ComponentTypes::add<Portal>("Portal");
    ComponentTypes::add<PlayerPortalTraveller>("PlayerPortalTraveller");
    ComponentTypes::add<PortalGun>("PortalGun");
    ComponentTypes::add<PortalTerasform>("PortalTerasform");
    ComponentTypes::add<AnimAydioPlay>("AnimAydioPlay");
    // Interactions reads the player's speed from this component on its own game object; if it is
    // not there, the speed counts as 0.
    ComponentTypes::add<FirstPersonControllerPlay>("FirstPersonControllerPlay");
    ComponentTypes::add<AudioControler>("AudioControler");
    ComponentTypes::add<ControllerDeviceConnect>("ControllerDeviceConnect");
    ComponentTypes::add<WeaponSway>("WeaponSway");
    ComponentTypes::add<Interactions>("Interactions");
    ComponentTypes::add<CubeTransperent>("CubeTransperent");
    ComponentTypes::add<Laser>("Laser");

    using EasyPhysicsSurfaces::PhysicsSurface;
    // The lambda captures nothing, so it can be kept and run long after this function has
    // returned.
    engine::resources::Assets::setLoader<PhysicsSurface>([](std::string_view name) -> std::shared_ptr<PhysicsSurface> {
        auto surface = engine::resources::Resources::load<PhysicsSurface>(name);
        // The loaded surface is copied into a new shared object, so the caller's pointer does not
        // refer to the object load returned. When load finds nothing, the result is a null
        // pointer, which users of the asset have to expect.
        return surface ? std::make_shared<PhysicsSurface>(*surface) : nullptr;
    });
}

}  // namespace play
