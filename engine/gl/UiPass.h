#pragma once
// Draws the interface over the screen: the root canvases from the bottom up, in each the enabled graphics in
// hierarchy order (images, raw images, texts; other graphics draw nothing), and the caret of a focused input
// field. A graphic shows its colour times the alpha of the canvas groups above it; a graphic on a widget's
// object is tinted by the widget's state (pressed 0.78, hovered or selected 0.96, not interactable 0.78 at
// half alpha). Soft masks above a graphic clip it to their rectangles, fading over the nearest one's
// softness and weighted by its picture's channels.
//
// Pictures come from a TextureRef: its object when it holds an engine Texture (a Texture2D or a render
// texture), else the picture file of its name (see NamedTextures); without either, a plain white picture.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gl/ColoredVertex.h"
#include "engine/gl/NamedTextures.h"
#include "engine/math/Rect.h"

namespace engine {
class EventSystem;
class Graphic;
class Image;
class InputField;
class RawImage;
class Text;
struct TextureRef;
}  // namespace engine

namespace engine::gl {

class DrawResources;
class FontAtlas;
class GlRenderTarget;
class GlResourceCache;

class UiPass {
public:
    UiPass(DrawResources& resources, GlResourceCache& cache, std::shared_ptr<const FontAtlas> atlas);
    ~UiPass();

    // Draws the canvases of events over screen; time (seconds of real time) blinks the caret.
    void draw(const EventSystem& events, const GlRenderTarget& screen, float time);

private:
    struct Picture {
        unsigned int texture;
        float width, height;  // pixels; 0 when unknown
    };

    void drawGraphic(const Graphic& graphic);
    void drawImage(const Image& image, Color color);
    void drawRawImage(const RawImage& image, Color color);
    void drawText(const Text& text, Color tint);
    void drawCaret(const InputField& field, float time);
    Picture pictureOf(const TextureRef& texture);
    // Sets up the soft masks above graphic; false when they hide it entirely.
    bool applyMasks(const Graphic& graphic, float& alpha);
    void flush(unsigned int texture, bool coverage);
    // The atlas texture, uploaded first when text is drawn and again when glyphs were baked since.
    unsigned int atlasTexture();

    DrawResources& resources_;
    GlResourceCache& cache_;
    std::shared_ptr<const FontAtlas> atlas_;
    std::unique_ptr<class GlTexture> atlasTexture_;
    std::optional<std::uint64_t> atlasRevision_;  // empty before the first upload
    NamedTextures named_;
    std::vector<ColoredVertex> vertices_;
};

}  // namespace engine::gl
