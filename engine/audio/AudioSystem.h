#pragma once
// The runtime's audio: owns the backend (the recording one unless another is installed), lets real time
// pass for it at the start of each frame and tells it where the active listener is after late update.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class RecordingAudioBackend;

class AudioSystem : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return -500; }
    void frameStart(Runtime& runtime) override;
    void render(Runtime& runtime) override;

    AudioBackend& backend() { return *backend_; }
    // Replaces the backend; voices started on the old one are forgotten, so install it before playing.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The installed backend when it is the recording one, else nullptr.
    RecordingAudioBackend* recording();

    // The listener whose pose the backend hears from; the last one enabled wins.
    void setListener(AudioListener* listener);
    AudioListener* listener() const;

private:
    std::unique_ptr<AudioBackend> backend_;
    Ref<AudioListener> listener_;
};

}  // namespace engine
