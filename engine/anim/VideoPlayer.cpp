/*
 * Advances a clip's playing time on each update while the playing flag is set; play, pause and
 * stop switch that flag, and stop and setClip also rewind.
 */
#include "engine/anim/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::setClip(std::shared_ptr<const VideoClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void VideoPlayer::play() {
    if (!clip_) {
        Log::warning("VideoPlayer on " + gameObject().name() + ": no clip to play");
        return;
    }
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::setTime(double seconds) { time_ = std::clamp(seconds, 0.0, clip_ ? clip_->length() : 0.0); }

void VideoPlayer::update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    // clip_ is set here, because play refuses to start without one and setClip stops playback
    // before swapping it.
    double length = clip_->length();
    if (time_ < length) return;
    if (looping_ && length > 0.0) {
        // The overshoot is kept: 10.25 s in a 10 s clip becomes 0.25.
        time_ = std::fmod(time_, length);
        return;
    }
    time_ = length;
    playing_ = false;
}

void VideoPlayer::onEnable() {
    if (playOnAwake_ && clip_) play();
}

}  // namespace engine
