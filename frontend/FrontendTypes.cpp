#include "frontend/FrontendTypes.h"

#include "engine/resources/ComponentTypes.h"
#include "frontend/startup/AuthenticationManager.h"

namespace frontend {

void registerComponentTypes() {
    using engine::resources::ComponentTypes;
    ComponentTypes::add<startup::AuthenticationManager>("AuthenticationManager");
}

}  // namespace frontend
