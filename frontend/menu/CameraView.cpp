/*
 * On waking, makes one render texture and shares it between the camera that draws into it and the
 * image that shows it.
 */
#include "frontend/menu/CameraView.h"

#include <algorithm>

namespace frontend {

void CameraView::awake() {
    texture = std::make_shared<engine::RenderTexture>(std::max(width, 1), std::max(height, 1), 24);
    if (engine::Camera* eye = camera.get()) eye->setTargetTexture(texture);
    if (engine::RawImage* shown = image.get())
        shown->texture = engine::TextureRef{{}, std::shared_ptr<const engine::Texture>(texture)};
}

}  // namespace frontend
