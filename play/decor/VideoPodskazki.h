#pragma once
// A video hint: a surface showing a video player's picture through a render texture sized by the render-scale
// setting. The texture is made again whenever a resolution is chosen; the one it replaces is released.

#include <memory>

#include "engine/anim/VideoPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace play {

class VideoPodskazki : public engine::Behaviour {
public:
    std::shared_ptr<engine::RenderTexture> RenderTexture;
    engine::Ref<engine::VideoPlayer> Player;
    std::shared_ptr<engine::Material> mat;  // shows the video

    ENGINE_REFLECT(VideoPodskazki, Player, mat)

    // Joins Settings::_Resolution (once while the object lives) and makes the texture.
    void onEnable() override;
    void onDestroy() override;

    // A new texture of "ResolutionWidth" and "ResolutionHeight" divided by ("ResolutionTarget" x 0.25 + 1), each
    // truncated, with a 24-bit depth buffer, as the player's target and the material's main texture.
    void RenderTextureReadWrite();

private:
    engine::Event<>::Handle resolution_ = 0;
};

}  // namespace play
