#pragma once
// The drawing backend of the desktop game: draws the render model with OpenGL 3.3 into an SDL2 window.
//
// The screen is an offscreen picture the size of the window's drawing surface (in full screen, the size
// asked for, stretched over the display when shown); present() draws the interface of the current runtime's
// event system over it (see UiPass) and copies it into the window. A frame in which nothing was drawn onto
// the screen shows the interface over black. While the backend lives, text is laid out
// with the metrics of its font atlas. Cameras with
// an enabled Bloom or AntiAliasing on their object draw through those passes. Particle systems are
// simulated here (see ParticleSimulation), once per frame, from their playback state.
//
// All calls need the window's GL context current on the calling thread (it is from creation on).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/gl/GlWindow.h"
#include "engine/render/RenderBackend.h"

union SDL_Event;

namespace engine::gl {

class CameraPass;
class DrawResources;
class EffectPass;
class GlRenderTarget;
class GlResourceCache;
class ParticleField;
class ScratchTargets;
class StaticBatches;
class UiPass;

class GlRenderBackend : public RenderBackend {
public:
    // Opens the window and prepares drawing. Fails, saying why, when there is no display, no OpenGL 3.3 core
    // context, a program does not build or the font cannot be read.
    static Result<std::unique_ptr<GlRenderBackend>> create(const GlWindow::Options& options);
    ~GlRenderBackend() override;

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool fullScreen() const override { return fullScreen_; }
    void setResolution(int width, int height, bool fullScreen) override;
    void drawCamera(const Camera& camera, const RenderWorld& world, RenderTexture* target) override;
    void blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int pass) override;
    bool readPixels(const RenderTexture& source, int x, int y, int width, int height, std::vector<Color>& out) override;
    void combineMeshes(const Transform& root, const std::vector<MeshRenderer*>& renderers) override;
    void present() override;

    // Follows the window: a change of its size resizes the screen (while windowed). Other events are
    // ignored.
    void handleEvent(const SDL_Event& event);
    // The screen's pixels as RGBA bytes, row by row from the bottom-left (screenWidth x screenHeight); the
    // screen is opaque, so alpha reads 255.
    std::vector<std::uint8_t> readScreen() const;
    // How many uploads (meshes, textures, render textures) are held.
    std::size_t uploadCount() const;

private:
    GlRenderBackend(std::unique_ptr<GlWindow> window, std::unique_ptr<DrawResources> resources,
                    std::unique_ptr<GlResourceCache> cache, std::unique_ptr<UiPass> interface);
    // Simulation and upkeep due once per frame, at the frame's first camera.
    void beginFrameIfNew(const RenderWorld& world);
    void resizeScreen(int width, int height);

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<DrawResources> resources_;
    std::unique_ptr<GlResourceCache> cache_;
    std::unique_ptr<ScratchTargets> scratch_;
    std::unique_ptr<ParticleField> particles_;
    std::unique_ptr<StaticBatches> batches_;
    std::unique_ptr<CameraPass> cameraPass_;
    std::unique_ptr<EffectPass> effectPass_;
    std::unique_ptr<UiPass> uiPass_;
    std::unique_ptr<GlRenderTarget> screen_;
    int width_;
    int height_;
    bool fullScreen_ = false;
    long frame_ = -1;           // the frame whose upkeep was done
    bool screenDrawn_ = false;  // a camera or blit drew onto the screen since the last present
};

}  // namespace engine::gl
