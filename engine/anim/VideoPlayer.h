#pragma once
// Plays a video clip into a render texture. This is the stand-in without a decoder: it keeps the playback
// state (clip, target, playing or paused, the playing time, which runs in real time and wraps when looping)
// that a drawing backend decodes frames from. A clip that is not looping stops at its end.

#include <memory>

#include "engine/anim/VideoClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class RenderTexture;

class VideoPlayer : public Behaviour {
public:
    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }
    // Takes another clip; playback stops and goes back to the start.
    void setClip(std::shared_ptr<const VideoClip> clip);
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    bool isLooping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }
    // Plays whenever the player becomes enabled and active.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The target texture is made at run time, so a template leaves it out.
    ENGINE_REFLECT(VideoPlayer, (clip, setClip), (isLooping, setLooping), (playOnAwake, setPlayOnAwake))

    // Plays from the current time; does nothing (with a warning) without a clip.
    void play();
    // Holds the current time.
    void pause();
    // Ends playback and goes back to the start.
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    double time() const { return time_; }
    // Moves to a time, limited to the clip's length (0 without a clip).
    void setTime(double seconds);

    void update() override;

protected:
    void onEnable() override;
    void onDisable() override { stop(); }

private:
    std::shared_ptr<const VideoClip> clip_;
    std::shared_ptr<RenderTexture> target_;
    bool looping_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
};

}  // namespace engine
