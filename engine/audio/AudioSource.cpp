/*
 * Turns a source's settings into voices on the audio backend and keeps their ids: one main voice
 * for play and a list of one-shots. The setters for volume, pitch, loop and group store the value
 * and call updateVoices, which sends fresh settings to the live voices and drops the ended ones. A
 * single paused flag covers the main voice and the one-shots together, so the playback methods
 * have to keep both in step with it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathUtil.h"

namespace engine {

// Looked up on each use, since setBackend may have replaced the backend.
AudioBackend& AudioSource::backend() const { return runtime().system<AudioSystem>().backend(); }

AudioVoice AudioSource::voice(const AudioClipRef& clip, float volumeScale, bool loop) const {
    AudioVoice v;
    v.clip = clip;
    // A source volume of 0.5 and a scale of 0.5 give 0.25.
    v.volume = volume_ * volumeScale;
    v.pitch = pitch_;
    v.loop = loop;
    v.group = group_;
    return v;
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::warning("Can not play a disabled audio source ('" + name() + "')");
    return false;
}

void AudioSource::play() {
    if (!clip_ || !canPlay()) return;
    AudioBackend& out = backend();
    // main_ may be 0 or a finished voice here; the backend ignores both.
    out.stop(main_);
    main_ = out.start(voice(clip_, 1.0f, loop_));
    // The new main voice is not paused, so one-shots held by an earlier pause resume with it.
    if (paused_) {
        for (const OneShot& shot : oneShots_) out.setPaused(shot.id, false);
        paused_ = false;
    }
}

void AudioSource::playOneShot(AudioClipRef clip, float volumeScale) {
    if (!clip || !canPlay()) return;
    // Dropping finished one-shots here keeps the list from growing when no setter is called
    // between shots.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend().isActive(shot.id); });
    AudioBackend::VoiceId id = backend().start(voice(clip, volumeScale, false));
    // A one-shot fired during a pause waits with the others.
    if (paused_) backend().setPaused(id, true);
    oneShots_.push_back({id, std::move(clip), volumeScale});
}

void AudioSource::pause() {
    if (paused_) return;
    paused_ = true;
    backend().setPaused(main_, true);
    for (const OneShot& shot : oneShots_) backend().setPaused(shot.id, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    backend().setPaused(main_, false);
    for (const OneShot& shot : oneShots_) backend().setPaused(shot.id, false);
}

void AudioSource::stop() {
    if (main_ == 0 && oneShots_.empty()) return;
    AudioBackend& out = backend();
    out.stop(main_);
    for (const OneShot& shot : oneShots_) out.stop(shot.id);
    main_ = 0;
    oneShots_.clear();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    // The backend still reports paused voices as active, so the flag is tested first.
    if (paused_) return false;
    if (main_ != 0 && backend().isActive(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend().isActive(shot.id); });
}

float AudioSource::time() const { return main_ != 0 && backend().isActive(main_) ? backend().time(main_) : 0.0f; }

void AudioSource::setClip(AudioClipRef clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // Only the main voice ends; one-shots hold their own clip and play on.
    if (main_ != 0) {
        backend().stop(main_);
        main_ = 0;
    }
}

void AudioSource::updateVoices() {
    if (main_ == 0 && oneShots_.empty()) return;
    AudioBackend& out = backend();
    if (main_ != 0) {
        if (out.isActive(main_))
            out.update(main_, voice(clip_, 1.0f, loop_));
        else
            main_ = 0;
    }
    // Ended voices go first, so the loop below updates live ones only.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !out.isActive(shot.id); });
    for (const OneShot& shot : oneShots_) out.update(shot.id, voice(shot.clip, shot.volumeScale, false));
}

void AudioSource::setVolume(float volume) {
    volume_ = math::clamp01(volume);
    updateVoices();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = math::clamp(pitch, -3.0f, 3.0f);
    updateVoices();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    updateVoices();
}

void AudioSource::setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    updateVoices();
}

void AudioSource::playClipAtPoint(AudioClipRef clip, Vector3 position, float volume) {
    if (!clip) return;
    AudioVoice v;
    v.clip = std::move(clip);
    v.volume = math::clamp01(volume);
    v.positioned = true;
    v.position = position;
    // The id is not kept, so the voice cannot be changed from here later; it does not loop and
    // ends by itself.
    Runtime::current().system<AudioSystem>().backend().start(v);
}

}  // namespace engine
