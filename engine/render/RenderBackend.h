#pragma once
// What the scene side of rendering asks of a drawing backend. The headless backend records the requests
// (tests, servers); a windowed backend draws the same model. The backend owns the screen.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
class RenderWorld;
class Transform;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool fullScreen() const = 0;
    // Switches the screen to width x height pixels (both already checked to be positive).
    virtual void setResolution(int width, int height, bool fullScreen) = 0;

    // Draws what camera sees of world into target, or onto the screen when target is null. A target is
    // created before the call.
    virtual void drawCamera(const Camera& camera, const RenderWorld& world, RenderTexture* target) = 0;
    // Copies source into destination (the screen when null) through pass of material, or straight when
    // material is null. A destination is created before the call.
    virtual void blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int pass) = 0;
    // The width x height block at (x, y) of source, row by row from the bottom-left, into out (the block
    // lies inside the texture). Returns false when source holds no pixels.
    virtual bool readPixels(const RenderTexture& source, int x, int y, int width, int height,
                            std::vector<Color>& out) = 0;
    // Merges the meshes of these renderers (static, below root) for drawing; their components stay.
    virtual void combineMeshes(const Transform& root, const std::vector<MeshRenderer*>& renderers) = 0;
    // Ends the frame: what was drawn onto the screen is shown.
    virtual void present() = 0;
};

}  // namespace engine
