/*
 * Keeps the playing voices in a list and adds their resampled sound to an output buffer. Calls
 * that take an id search that list and do nothing, or report 0 or false, when the voice is gone.
 * Side gains are cached in each voice, so a change to its settings, the listener or a group's gain
 * is heard only after place() has run again.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

AudioBackend::VoiceId VoiceMixer::start(const AudioVoice& voice) {
    AudioBackend::VoiceId id = nextId_++;
    // The id handed back matches no stored voice, so isActive() is false from the start. This
    // check also gives every stored voice a clip of nonzero length, which time() and mix() rely on
    // when they dereference the clip and wrap by its length.
    if (!voice.clip || voice.clip->samples() == 0) return id;  // nothing to play: ended at once
    Voice& added = voices_.emplace_back();
    added.id = id;
    added.voice = voice;
    place(added);
    return id;
}

VoiceMixer::Voice* VoiceMixer::find(AudioBackend::VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(AudioBackend::VoiceId id) const {
    return const_cast<VoiceMixer*>(this)->find(id);
}

void VoiceMixer::stop(AudioBackend::VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::setPaused(AudioBackend::VoiceId id, bool paused) {
    if (Voice* v = find(id)) v->paused = paused;
}

void VoiceMixer::update(AudioBackend::VoiceId id, const AudioVoice& voice) {
    Voice* v = find(id);
    if (!v) return;
    AudioClipRef clip = v->voice.clip;
    v->voice = voice;
    // position counts frames of the clip chosen in start(), so that clip is put back over whatever
    // the new settings carry.
    v->voice.clip = clip;
    place(*v);
}

bool VoiceMixer::isActive(AudioBackend::VoiceId id) const { return find(id) != nullptr; }

float VoiceMixer::time(AudioBackend::VoiceId id) const {
    const Voice* v = find(id);
    return v ? static_cast<float>(v->position / v->voice.clip->frequency()) : 0.0f;
}

void VoiceMixer::setListener(Vector3 position, Quaternion rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
    for (Voice& v : voices_) place(v);
}

void VoiceMixer::refreshGains() {
    for (Voice& v : voices_) place(v);
}

void VoiceMixer::place(Voice& v) const {
    float gain = v.voice.volume * (v.voice.group ? v.voice.group->gain() : 1.0f);
    if (!v.voice.positioned) {
        v.left = v.right = gain;
        return;
    }
    Vector3 offset = v.voice.position - listenerPosition_;
    float distance = offset.magnitude();
    if (distance > 1.0f) gain /= distance;
    float pan = distance > 0.0f ? Vector3::dot(offset / distance, listenerRotation_ * Vector3::right()) : 0.0f;
    // Equal power across the sides, both at full gain straight ahead.
    float angle = (math::clamp(pan, -1.0f, 1.0f) + 1.0f) * math::kPi / 4.0f;
    // With pan 0 the angle is pi/4 and both factors are 1; with pan 1 it is pi/2, giving about 0
    // on the left and 1.414 on the right.
    v.left = gain * std::cos(angle) * std::sqrt(2.0f);
    v.right = gain * std::sin(angle) * std::sqrt(2.0f);
}

void VoiceMixer::mix(float* out, int frames) {
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const AudioClip& clip = *v.voice.clip;
        const std::vector<float>& data = clip.data();
        const int channels = clip.channels();
        const int length = clip.samples();
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz steps by 0.5. A
        // negative pitch plays forward at its magnitude.
        const double step = static_cast<double>(clip.frequency()) * std::fabs(v.voice.pitch) / outputRate_;
        auto sample = [&](int frame, int channel) {
            // Interpolation also reads frame + 1, so at the last frame a looping clip blends into
            // its first frame and any other clip fades toward zero.
            if (frame >= length) {
                if (!v.voice.loop) return 0.0f;
                frame %= length;
            }
            return data[static_cast<std::size_t>(frame) * channels + channel];
        };
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.voice.loop) break;
                // Keeps the fraction, so the loop seam causes no timing jump: 1000.25 in a clip of
                // 1000 frames becomes 0.25.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            int frame = static_cast<int>(v.position);
            float t = static_cast<float>(v.position - frame);
            int right = channels > 1 ? 1 : 0;
            float l = sample(frame, 0) + (sample(frame + 1, 0) - sample(frame, 0)) * t;
            float r = sample(frame, right) + (sample(frame + 1, right) - sample(frame, right)) * t;
            out[i * 2] += l * v.left;
            out[i * 2 + 1] += r * v.right;
            v.position += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.voice.loop && v.position >= v.voice.clip->samples(); });
}

}  // namespace engine
