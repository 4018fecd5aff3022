#pragma once
// A sample spawner: on every room entry it starts making a copy of its template every 5 s (the first after 5 s)
// at a random spot within 2 units around it on the ground plane, up to `max` copies in all.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "netclient/common/Event.h"
#include "netclient/connection/OrvaneConnection.h"
#include "netclient/messages/InstanceInfo.h"

namespace netclient {

class VLM_Spawn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> test;  // the template of the copies
    std::int32_t max = 1000;
    std::int32_t count = 0;
    OrvaneConnection* connection = nullptr;

    ENGINE_REFLECT(VLM_Spawn, test, max)

    void start() override;
    void onDestroy() override;
    void Spawn();

private:
    Event<const InstanceInfo&>::Subscription enter_ = 0;
    int entries_ = 0;
};

}  // namespace netclient
