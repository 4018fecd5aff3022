#pragma once
// The subtitle player of scene "Play": dialogue lines queued by the dialogue triggers are shown one at a time, typed
// character by character under the speaker's name, voiced through the mixer group of their voice, and faded out once
// complete. A voiced line types at the pace of its clip, so the text ends with the voice.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace play {

class SubTitr : public engine::Behaviour {
public:
    // One queued line.
    struct Materials {
        std::string name;           // the speaker; "" shows the typed text alone
        std::string dialog;         // the line
        std::int32_t IDGolos = 0;   // voice: 1 and 3 choose a mixer group
        engine::AudioClipRef clip;  // empty: shown without sound
    };

    // The subtitle player that woke last; absent once destroyed.
    static engine::Ref<SubTitr> subTitr;

    std::deque<Materials> saveAllDialog;                 // the line being shown first
    std::shared_ptr<engine::AudioMixerGroup> GirlRobot;  // voice 1
    std::shared_ptr<engine::AudioMixerGroup> MenRobot;   // voice 3
    engine::Ref<engine::Text> subTitrViev;               // the line template, copied for each line
    engine::Ref<engine::Transform> container;            // parent of shown lines
    engine::Ref<engine::AudioSource> audioSource;
    float speedDialaogs = 0.15f;  // seconds per typed character of an unvoiced line
    std::string nameSelection;
    std::string dialogSelection;
    engine::Ref<engine::Text> dialogVievSpawn;  // the line being typed
    std::int32_t textCount = 0;                 // characters (code points) typed so far
    std::string dialogGeneration;               // the typed part

    ENGINE_REFLECT(SubTitr, GirlRobot, MenRobot, subTitrViev, container, audioSource, speedDialaogs)

    void awake() override;
    // Starts typing: GenerateSubTitr every speedDialaogs seconds, the first call at once.
    void start() override;
    void onDestroy() override;

    // One typing step: the next character of the current line, or, once it is complete, its removal and fade-out
    // and the start of the next queued line.
    void GenerateSubTitr();
    // Shows and voices the head of the queue in a fresh copy of the line template, first under the container.
    void StartDialogSelection();
    // Fades a shown line out: its animator's "distroi" after 1.5 s, destroyed 1 s later.
    engine::Coroutine DestroySubTitr(engine::Ref<engine::Text> line);

    static constexpr float kFadeDelay = 1.5f;
    static constexpr float kDestroyDelay = 1.0f;

private:
    void typeEvery(float period);
    bool showing_ = false;  // the head of the queue is the line on screen
};

}  // namespace play
