#pragma once
// A headless scene for one mechanism at a time: two source nodes to wire to its sockets, the loader's wiring event,
// sound clips, and a count of what the recording audio backend played.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "level/signals/Output.h"

namespace playtest {

class ActuatorFixture : public ::testing::Test {
protected:
    engine::testing::Harness h;
    level::Output* a = nullptr;
    level::Output* b = nullptr;

    void SetUp() override;

    // An inactive object with its node and object data, the given nodes wired to its sockets 0 and 1. Add the
    // mechanism, set its template values and activate the object.
    engine::GameObject& mechanism(const std::string& name, const std::vector<level::Output*>& socket0,
                                  const std::vector<level::Output*>& socket1 = {});
    // The loader's eventSignature: the links are wired.
    static void wire();
    static engine::AudioClipRef clip(const std::string& name);
    // How often the clip was started on any source.
    int plays(const engine::AudioClipRef& clip);
};

}  // namespace playtest
