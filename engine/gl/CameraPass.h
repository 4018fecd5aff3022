#pragma once
// Draws what one camera sees: the clear (background colour, the skybox's "_Tint", depth only or nothing),
// then the opaque surfaces by render queue, the transparent ones far to near, line ribbons, particle
// billboards and, for cameras of the screen, the debug shapes on top of everything. Surfaces are lit by
// the ambient light and the world's lights and fogged with the scene's settings.

#include <memory>
#include <vector>

#include "engine/gl/PixelRect.h"
#include "engine/gl/SurfaceStyle.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
class RenderWorld;
class Renderer;
class Texture;
}  // namespace engine

namespace engine::gl {

class DrawResources;
class GlMeshBuffer;
class GlProgram;
class GlRenderTarget;
class GlResourceCache;
class ParticleField;
class StaticBatches;
struct ColoredVertex;

class CameraPass {
public:
    CameraPass(DrawResources& resources, GlResourceCache& cache, const ParticleField& particles,
               const StaticBatches& batches)
        : resources_(resources), cache_(cache), particles_(particles), batches_(batches) {}

    // Draws camera's view of world into the area of target. drawnInto is the render texture behind target
    // (null for the screen and the backend's own pictures): a surface showing it reads black instead.
    void draw(const Camera& camera, const RenderWorld& world, const GlRenderTarget& target, PixelRect area,
              const RenderTexture* drawnInto, bool debugShapes);

private:
    struct Item {
        const GlMeshBuffer* mesh;
        Matrix4x4 model;
        const Material* material;
        SurfaceStyle style;
        int queue;
        float distance;  // from the camera to the middle of the bounds
    };

    void clear(const Camera& camera, const RenderWorld& world);
    // Sorts the visible mesh renderers (or their batches) into the two queues.
    void collect(const std::vector<const Renderer*>& visible, std::vector<Item>& opaque,
                 std::vector<Item>& transparent);
    // Sets the camera's matrices and the fog on program (in use).
    void setView(GlProgram& program);
    void drawSurfaces(const std::vector<Item>& items, const RenderWorld& world);
    void drawColored(const std::vector<ColoredVertex>& vertices, const Material* material, bool round,
                     unsigned int mode);
    void drawLines(const std::vector<const Renderer*>& visible);
    void drawParticles(const Camera& camera, const RenderWorld& world);
    void drawDebugShapes(const RenderWorld& world);
    // The GL texture to sample for texture, the white one when there is none, black while it is the one
    // drawn into.
    unsigned int textureFor(const std::shared_ptr<Texture>& texture);

    DrawResources& resources_;
    GlResourceCache& cache_;
    const ParticleField& particles_;
    const StaticBatches& batches_;

    // The camera being drawn.
    Matrix4x4 view_;
    Matrix4x4 projection_;
    Vector3 eye_;
    PixelRect area_;
    const RenderTexture* drawnInto_ = nullptr;
    int fogMode_ = 0;
    Vector3 fogParams_;
    Vector3 fogColor_;
    std::vector<ColoredVertex> vertices_;  // reused for each batch of built geometry
};

}  // namespace engine::gl
