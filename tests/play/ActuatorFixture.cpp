/*
 * Gives a test two signal sources and builds a mechanism's object around them, with the sources
 * already listed in its node's sockets. The object is handed back inactive, so the test can add
 * the mechanism, set its values and activate it before raising the wiring event. Starts of a sound
 * are then counted from the voices the recording backend has kept.
 */
#include "ActuatorFixture.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "level/mechanisms/ObjDataSave.h"
#include "play/level/PlayMapBuild.h"

namespace playtest {

void ActuatorFixture::SetUp() {
    a = &h.createObject("A").addComponent<level::Output>();
    b = &h.createObject("B").addComponent<level::Output>();
}

engine::GameObject& ActuatorFixture::mechanism(const std::string& name, const std::vector<level::Output*>& socket0,
                                               const std::vector<level::Output*>& socket1) {
    engine::GameObject& object = h.createObject(name);
    object.setActive(false);
    auto& node = object.addComponent<level::Output>();
    node.output1.assign(socket0.begin(), socket0.end());
    node.output2.assign(socket1.begin(), socket1.end());
    object.addComponent<level::ObjDataSave>().ThisImout = &node;
    return object;
}

void ActuatorFixture::wire() { play::PlayMapBuild::eventSignature.raise(); }

engine::AudioClipRef ActuatorFixture::clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<float>(800, 0.1f));
}

int ActuatorFixture::plays(const engine::AudioClipRef& clip) {
    // Voices are matched by clip reference, not by name, so two clips made with the same name are
    // counted apart.
    const auto& voices = h.runtime().system<engine::AudioSystem>().recording()->voices();
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [&](const auto& v) { return v.voice.clip == clip; }));
}

}  // namespace playtest
