/*
 * Simulates playback without output: start appends a voice to a list, and advance moves each
 * active, unpaused voice until it wraps or ends. Voices are not removed, which keeps finished ones
 * readable and lets an id be turned straight into an index.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

namespace engine {

AudioBackend::VoiceId RecordingAudioBackend::start(const AudioVoice& voice) {
    Voice& added = voices_.emplace_back();
    added.id = nextId_++;
    added.voice = voice;
    // A voice without a clip is recorded as inactive, which lets advance use the clip unchecked.
    added.active = voice.clip != nullptr;
    return added.id;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::lookup(VoiceId id) {
    // Ids are handed out in order, so the voice sits at index id - 1.
    if (id == 0 || id > voices_.size()) return nullptr;
    // The pointer holds only until the next start, because growing the vector may move the voices.
    return &voices_[id - 1];
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::find(VoiceId id) const {
    return const_cast<RecordingAudioBackend*>(this)->lookup(id);
}

void RecordingAudioBackend::stop(VoiceId id) {
    if (Voice* v = lookup(id)) v->active = false;
}

void RecordingAudioBackend::setPaused(VoiceId id, bool paused) {
    if (Voice* v = lookup(id)) v->paused = paused;
}

void RecordingAudioBackend::update(VoiceId id, const AudioVoice& voice) {
    Voice* v = lookup(id);
    if (!v) return;
    // The voice keeps its own clip whatever the new settings carry, so its time still fits.
    AudioClipRef clip = v->voice.clip;
    v->voice = voice;
    v->voice.clip = clip;
}

bool RecordingAudioBackend::isActive(VoiceId id) const {
    const Voice* v = find(id);
    return v && v->active;
}

float RecordingAudioBackend::time(VoiceId id) const {
    const Voice* v = find(id);
    return v ? static_cast<float>(v->time) : 0.0f;
}

void RecordingAudioBackend::setListener(Vector3 position, Quaternion rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void RecordingAudioBackend::advance(float seconds) {
    for (Voice& v : voices_) {
        if (!v.active || v.paused) continue;
        double length = v.voice.clip->length();
        // A pitch of -2 advances like 2: a 0.5 s step adds 1 s.
        v.time += static_cast<double>(seconds) * std::fabs(v.voice.pitch);
        if (v.time < length) continue;
        // An empty looping clip ends here, since fmod by 0 would give NaN.
        if (v.voice.loop && length > 0)
            v.time = std::fmod(v.time, length);
        else
            v.active = false;
    }
}

std::size_t RecordingAudioBackend::activeCount() const {
    std::size_t count = 0;
    // Paused voices count too.
    for (const Voice& v : voices_) count += v.active ? 1 : 0;
    return count;
}

}  // namespace engine
