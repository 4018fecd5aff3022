#pragma once
// Shows what a camera sees inside the interface: when it wakes it gives the camera a render texture of its own
// size and puts that texture on the image (the map page's preview window). The interface draws over every camera
// that draws to the screen, so a view that sits among the pages has to come through a texture.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace frontend {

class CameraView : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RawImage> image;
    int width = 512;  // pixels of the texture; less than 1 counts as 1
    int height = 512;
    std::shared_ptr<engine::RenderTexture> texture;

    ENGINE_REFLECT(CameraView, camera, image, width, height)

    void awake() override;
};

}  // namespace frontend
