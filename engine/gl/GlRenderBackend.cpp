/*
 * Draws cameras, blits and the interface into an off-screen picture, screen_, which present()
 * stretches over the window before swapping. A camera without effects draws straight into its
 * target; with bloom or edge smoothing it goes through scratch slots 0 and 1 first. The first
 * drawCamera of a frame also advances the particles and prunes the batches. screenDrawn_ remembers
 * whether a camera or blit has reached the screen since the last present(), which decides whether
 * the picture must be cleared before the interface goes on top.
 */
#include "engine/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gl/AtlasTextMetrics.h"
#include "engine/gl/CameraPass.h"
#include "engine/gl/DrawResources.h"
#include "engine/gl/EffectPass.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlResourceCache.h"
#include "engine/gl/ParticleField.h"
#include "engine/gl/ScratchTargets.h"
#include "engine/gl/StaticBatches.h"
#include "engine/gl/UiPass.h"
#include "engine/render/AntiAliasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/EventSystem.h"

namespace engine::gl {

namespace {

// The component of type T on the camera's object when it is enabled, else null.
template <class T>
const T* enabledOn(const Camera& camera) {
    const T* found = camera.getComponent<T>();
    return found && found->isActiveAndEnabled() ? found : nullptr;
}

}  // namespace

Result<std::unique_ptr<GlRenderBackend>> GlRenderBackend::create(const GlWindow::Options& options) {
    using Created = Result<std::unique_ptr<GlRenderBackend>>;
    // The window is opened first because the GL objects created after it need its context.
    auto opened = GlWindow::open(options);
    if (!opened) return Created::failure(opened.error());
    std::unique_ptr<GlWindow> window = std::move(opened).value();
    auto built = DrawResources::create();
    if (!built) return Created::failure(built.error());
    std::unique_ptr<DrawResources> resources = std::move(built).value();
    auto loaded = FontAtlas::load(FontAtlas::kDirectory);
    if (!loaded) return Created::failure(loaded.error());
    // The interface pass and the text metrics share this one atlas, so text is measured with the
    // same glyphs it is drawn with.
    std::shared_ptr<const FontAtlas> atlas = std::move(loaded).value();
    auto cache = std::make_unique<GlResourceCache>();
    auto interface = std::make_unique<UiPass>(*resources, *cache, atlas);
    // Installed after the last step that can return a failure, so a failed create() leaves the
    // global metrics as they were.
    TextMetrics::install(std::make_shared<AtlasTextMetrics>(atlas));
    return Created::success(std::unique_ptr<GlRenderBackend>(
        new GlRenderBackend(std::move(window), std::move(resources), std::move(cache), std::move(interface))));
}

// Members are initialised in the order the class declares them, whatever the order here. The
// window, resources, cache, scratch targets, particles and batches must therefore be declared
// before the passes and sizes that dereference them.
GlRenderBackend::GlRenderBackend(std::unique_ptr<GlWindow> window, std::unique_ptr<DrawResources> resources,
                                 std::unique_ptr<GlResourceCache> cache, std::unique_ptr<UiPass> interface)
    : window_(std::move(window)),
      resources_(std::move(resources)),
      cache_(std::move(cache)),
      scratch_(std::make_unique<ScratchTargets>()),
      particles_(std::make_unique<ParticleField>()),
      batches_(std::make_unique<StaticBatches>()),
      cameraPass_(std::make_unique<CameraPass>(*resources_, *cache_, *particles_, *batches_)),
      effectPass_(std::make_unique<EffectPass>(*resources_, *cache_, *scratch_)),
      uiPass_(std::move(interface)),
      width_(window_->drawableWidth()),
      height_(window_->drawableHeight()) {
    screen_ = std::make_unique<GlRenderTarget>(width_, height_, 24);
}

GlRenderBackend::~GlRenderBackend() {
    // The uploads are freed in the context they were made in.
    TextMetrics::install(nullptr);
    // The passes go before the caches and resources they hold references to. window_ is not reset
    // here, so the context outlives everything freed below.
    window_->makeCurrent();
    screen_.reset();
    uiPass_.reset();
    effectPass_.reset();
    cameraPass_.reset();
    batches_.reset();
    particles_.reset();
    scratch_.reset();
    cache_.reset();
    resources_.reset();
}

// Replacing the target drops the picture drawn so far. An empty size, or the size already in use,
// keeps the current target.
void GlRenderBackend::resizeScreen(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    screen_ = std::make_unique<GlRenderTarget>(width_, height_, 24);
}

void GlRenderBackend::setResolution(int width, int height, bool fullScreen) {
    window_->setMode(width, height, fullScreen);
    fullScreen_ = fullScreen;
    resizeScreen(width, height);
}

void GlRenderBackend::handleEvent(const SDL_Event& event) {
    // In full screen the picture keeps the resolution that was asked for, and present() scales it
    // to the window.
    if (window_->isResize(event) && !fullScreen_) resizeScreen(window_->drawableWidth(), window_->drawableHeight());
}

// With three cameras in one frame, the first call advances the particles by the whole delta time
// and the other two return early, so the simulation does not run three times as fast.
void GlRenderBackend::beginFrameIfNew(const RenderWorld& world) {
    long frame = Time::frameCount();
    if (frame == frame_) return;
    frame_ = frame;
    particles_->advance(world.particleSystems(), Time::deltaTime());
    batches_->prune();
}

void GlRenderBackend::drawCamera(const Camera& camera, const RenderWorld& world, RenderTexture* target) {
    beginFrameIfNew(world);
    const std::shared_ptr<RenderTexture>& own = camera.targetTexture();
    // Also true when both are null, which is a camera without a target texture drawing to the
    // screen. It is false when a camera is sent into some other buffer, which it then fills whole.
    bool ownTarget = target == own.get();
    GlRenderTarget& out = !target ? *screen_ : ownTarget ? cache_->target(*target, own) : cache_->target(*target);
    // The camera's rectangle is of its own target; the render system's effect buffers are its size already.
    PixelRect area = ownTarget ? PixelRect::of(camera.pixelRect(), out.width(), out.height())
                               : PixelRect::whole(out.width(), out.height());
    if (area.width == 0 || area.height == 0) return;
    // Depends on the camera's own texture, not on target, so a screen camera keeps its debug
    // shapes when it is routed through an effect buffer.
    bool debugShapes = own == nullptr;
    // Set after the empty-area return, so a camera with no visible area does not count as having
    // drawn the screen.
    screenDrawn_ = screenDrawn_ || !target;
    const Bloom* bloom = enabledOn<Bloom>(camera);
    const AntiAliasing* smoothing = enabledOn<AntiAliasing>(camera);
    if (!bloom && !smoothing) {
        cameraPass_->draw(camera, world, out, area, target, debugShapes);
        return;
    }
    // The scratch picture is only as large as the camera's area, so the camera draws at its origin
    // and the last pass puts the result back at area.
    GlRenderTarget& picture = scratch_->get(0, area.width, area.height);
    PixelRect whole = PixelRect::whole(area.width, area.height);
    CameraClearFlags clear = camera.clearFlags();
    if (clear == CameraClearFlags::Depth || clear == CameraClearFlags::Nothing) {
        // The camera draws over what the target holds, so the passes start from it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, out.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer());
        // For an area at (100, 50) sized 640 x 360, this copies (100, 50)-(740, 410) to (0,
        // 0)-(640, 360). Only colour is carried over, not depth.
        glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, area.width, area.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    cameraPass_->draw(camera, world, picture, whole, target, debugShapes);
    const GlRenderTarget* result = &picture;
    if (bloom) {
        GlRenderTarget& glow = scratch_->get(1, area.width, area.height);
        effectPass_->bloom(*bloom, picture, glow);
        result = &glow;
    }
    // Smoothing comes last so that it also covers the glow. One of the two branches must run,
    // since the picture is still in a scratch target.
    if (smoothing)
        effectPass_->antiAliasing(*result, out, area);
    else
        effectPass_->copy(*result, out, area);
}

// A null destination means the screen. The pass number is ignored, and a source that was not
// created leaves the destination untouched.
void GlRenderBackend::blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int) {
    if (!source.isCreated()) return;
    GlRenderTarget& from = cache_->target(source);
    GlRenderTarget& to = destination ? cache_->target(*destination) : *screen_;
    screenDrawn_ = screenDrawn_ || !destination;
    const GlRenderTarget* input = &from;
    if (&from == &to) {
        // A picture cannot be read while it is drawn into: go through a copy.
        GlRenderTarget& copy = scratch_->get(0, from.width(), from.height());
        effectPass_->copy(from, copy, PixelRect::whole(copy.width(), copy.height()));
        input = &copy;
    }
    if (material)
        effectPass_->imageEffect(*input, *material, to);
    else
        effectPass_->copy(*input, to, PixelRect::whole(to.width(), to.height()));
}

bool GlRenderBackend::readPixels(const RenderTexture& source, int x, int y, int width, int height,
                                 std::vector<Color>& out) {
    // On false, out keeps its previous contents.
    if (!source.isCreated()) return false;
    out = cache_->target(source).readColors(x, y, width, height);
    return true;
}

// Fills the same batches_ that the camera pass holds a reference to; the transform is not used.
void GlRenderBackend::combineMeshes(const Transform&, const std::vector<MeshRenderer*>& renderers) {
    batches_->combine(renderers);
}

void GlRenderBackend::present() {
    if (!screenDrawn_) {
        // The interface would otherwise blend over the last frame's picture, again and again.
        screen_->bind();
        // The scissor test limits glClear as well, so one left on by an earlier pass would keep
        // part of the old picture.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    screenDrawn_ = false;
    if (Runtime::hasCurrent()) {
        Runtime& runtime = Runtime::current();
        if (const EventSystem* events = runtime.findSystem<EventSystem>())
            uiPass_->draw(*events, *screen_, runtime.clock().unscaledTime());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blits obey the scissor test too.
    glDisable(GL_SCISSOR_TEST);
    // The window's size is read at each present, so the picture fills it even when screen_ has
    // another size. A 1280 x 720 picture in a 1920 x 1200 window is stretched by 1.5 across and
    // about 1.67 down, with linear filtering.
    int width = window_->drawableWidth(), height = window_->drawableHeight();
    bool sameSize = width == width_ && height == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    window_->swap();
    cache_->endFrame();
}

std::vector<std::uint8_t> GlRenderBackend::readScreen() const {
    std::vector<std::uint8_t> bytes = screen_->readBytes();
    // Alpha is every fourth byte, at 3, 7, 11 and so on. Drawing can leave any value there, so it
    // is set to opaque in the returned copy.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return bytes;
}

std::size_t GlRenderBackend::uploadCount() const { return cache_->size(); }

}  // namespace engine::gl
