#include "play/PlayTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "play/atmosphere/MobilePostProcessing.h"
#include "play/atmosphere/PostEffectEdit.h"
#include "play/settings/Settings.h"

namespace play {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<Settings>("Settings");
    ComponentTypes::add<PostEffectEdit>("PostEffectEdit");
    ComponentTypes::add<MobilePostProcessing>("MobilePostProcessing");
}

}  // namespace play
