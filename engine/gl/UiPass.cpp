/*
 * Paints the root canvases with one shader program and one vertex list that is filled and emptied
 * per picture. draw sets the blend state and the program, then sends each visible graphic through
 * drawGraphic, which works out tint and alpha, sets the mask uniforms and has the method for its
 * kind append triangles to vertices_ and flush them. What applyMasks sets stays in the program
 * until its next call, so it must run before the flush of each graphic and caret.
 */
#include "engine/gl/UiPass.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/DrawResources.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlResourceCache.h"
#include "engine/gl/TextGeometry.h"
#include "engine/gl/UiGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"

namespace engine::gl {

namespace {

constexpr float kCaretPeriod = 1.0f;  // seconds of one on-off blink

// Reads the Selectable on the graphic's own object, not on a parent. The order of the tests
// matters: a widget that is not interactable looks so even while pressed, and pressed wins over
// hovered.
Color stateTint(const Graphic& graphic) {
    const Selectable* widget = graphic.getComponent<Selectable>();
    if (!widget) return Color::white();
    if (!widget->isInteractable()) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (widget->isPressed()) return {0.78f, 0.78f, 0.78f, 1.0f};
    if (widget->isHovered() || widget->isSelected()) return {0.96f, 0.96f, 0.96f, 1.0f};
    return Color::white();
}

// Turns the sprite's pixel rectangle into texture fractions: 32 x 32 at (64, 0) in a 128 x 64
// picture gives (0.5, 0, 0.25, 0.5). An unknown picture size or an empty sprite rectangle selects
// the whole picture.
Rect spriteUv(const Sprite& sprite, float width, float height) {
    if (width <= 0.0f || height <= 0.0f || sprite.rect.width <= 0.0f || sprite.rect.height <= 0.0f)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    return {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width, sprite.rect.height / height};
}

}  // namespace

UiPass::UiPass(DrawResources& resources, GlResourceCache& cache, std::shared_ptr<const FontAtlas> atlas)
    : resources_(resources), cache_(cache), atlas_(std::move(atlas)), atlasTexture_(std::make_unique<GlTexture>()) {}

unsigned int UiPass::atlasTexture() {
    // An empty atlasRevision_ equals no revision, so the first call uploads. drawText and
    // drawCaret ask for the texture after building their vertices, so a revision reached by then
    // is uploaded before the draw.
    if (atlas_->revision() != atlasRevision_) {
        atlasRevision_ = atlas_->revision();
        atlasTexture_->uploadCoverage(FontAtlas::kWidth, FontAtlas::kHeight, atlas_->pixels().data());
    }
    return atlasTexture_->id();
}

// Defined here because unique_ptr needs the complete GlTexture to delete it.
UiPass::~UiPass() = default;

void UiPass::draw(const EventSystem& events, const GlRenderTarget& screen, float time) {
    std::vector<Canvas*> roots = events.rootCanvases();
    if (roots.empty()) return;
    screen.bind();
    // Later graphics must cover earlier ones, so depth plays no part. Culling would drop some
    // pictures, as quad winds clockwise while a fan winds with its sweep.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source alpha gets factor one so that coverage adds up: 0.5 over 0.5 leaves 0.75, where
    // the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GlProgram& program = resources_.interface();
    program.use();
    program.set("uScreen", Vector2(static_cast<float>(screen.width()), static_cast<float>(screen.height())));
    program.set("uTexture", 0);
    program.set("uMaskTexture", 1);
    for (Canvas* root : roots) {
        for (Graphic* graphic : root->gameObject().getComponentsInChildren<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            Canvas* owner = graphic->canvas();
            if (owner && owner->isActiveAndEnabled()) drawGraphic(*graphic);
        }
        // Carets come after the graphics of their root, so they lie over its pictures but under
        // the next root's.
        for (InputField* field : root->gameObject().getComponentsInChildren<InputField>())
            if (field->isActiveAndEnabled() && field->isFocused()) drawCaret(*field, time);
    }
    glDisable(GL_BLEND);
}

bool UiPass::applyMasks(const Graphic& graphic, float& alpha) {
    const SoftMask* nearest = nullptr;
    Rect clip;
    // Starts at the graphic's own object and climbs, so the first enabled mask met is the nearest,
    // and its picture and softness are used. Two masks spanning 0..100 and 50..150 in x clip to
    // 50..100.
    for (const Transform* t = &graphic.transform(); t; t = t->parent())
        for (const SoftMask* mask : t->gameObject().getComponents<SoftMask>()) {
            if (!mask->isActiveAndEnabled()) continue;
            const RectTransform* area = mask->getComponent<RectTransform>();
            if (!area) return false;  // a mask without a rectangle contains nothing
            Rect r = area->screenRect();
            if (!nearest) {
                nearest = mask;
                clip = r;
                continue;
            }
            // Outer masks only narrow the rectangle and dim by their opacity.
            alpha *= mask->opacity();
            clip = Rect::minMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                    std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
        }
    GlProgram& program = resources_.interface();
    // Set for unmasked graphics too, since the program still holds the value of the graphic
    // before.
    program.set("uMasked", nearest ? 1 : 0);
    if (!nearest) return true;
    if (clip.width <= 0.0f || clip.height <= 0.0f) return false;
    Picture picture = pictureOf(nearest->sprite.texture);
    Rect uv = spriteUv(nearest->sprite, picture.width, picture.height);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    program.set("uMaskRect", Vector4(clip.xMin(), clip.yMin(), clip.xMax(), clip.yMax()));
    program.set("uMaskSoftness", nearest->softness);
    program.set("uMaskUv", Vector4(uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()));
    program.set("uMaskWeights", nearest->channelWeights);
    return true;
}

void UiPass::drawGraphic(const Graphic& graphic) {
    Color tint = stateTint(graphic);
    float alpha = CanvasGroup::alphaOf(graphic.gameObject());
    if (!applyMasks(graphic, alpha)) return;
    tint.a *= alpha;
    // Text gets the bare tint because its runs carry their own colours, which TextGeometry
    // multiplies by it.
    if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        drawText(*text, tint);
    } else if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        drawImage(*image, graphic.color * tint);
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        drawRawImage(*raw, graphic.color * tint);
    }
}

// An object that yields no texture ends in the white picture; the name is tried just when there is
// no object. The zero size of the white picture makes spriteUv take all of it and drawImage skip
// the aspect fit.
UiPass::Picture UiPass::pictureOf(const TextureRef& texture) {
    if (texture.object) {
        // The object of a texture reference is an engine texture (see the top of the header).
        auto* engineTexture = static_cast<const Texture*>(texture.object.get());
        // The aliasing constructor shares ownership with texture.object while pointing at it as a
        // Texture.
        std::shared_ptr<Texture> shared(texture.object, const_cast<Texture*>(engineTexture));
        if (GLuint id = cache_.texture(shared))
            return {id, static_cast<float>(engineTexture->width()), static_cast<float>(engineTexture->height())};
    } else if (!texture.name.empty()) {
        if (const NamedTextures::Picture* named = named_.find(texture.name))
            return {named->texture->id(), static_cast<float>(named->width), static_cast<float>(named->height)};
    }
    return {resources_.whiteTexture(), 0.0f, 0.0f};
}

void UiPass::flush(unsigned int texture, bool coverage) {
    if (vertices_.empty()) return;
    GlProgram& program = resources_.interface();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program.set("uCoverage", coverage ? 1 : 0);
    resources_.stream().draw(vertices_, GL_TRIANGLES);
    vertices_.clear();
}

void UiPass::drawImage(const Image& image, Color color) {
    Rect rect = image.screenRect();
    Picture picture =
        image.sprite.empty() ? Picture{resources_.whiteTexture(), 0.0f, 0.0f} : pictureOf(image.sprite.texture);
    Rect uv = spriteUv(image.sprite, picture.width, picture.height);
    // The aspect is that of the sprite's pixels, not of the whole picture: 32 x 64 gives 0.5. A
    // fill then counts its share over the fitted rectangle.
    if (image.preserveAspect && uv.height > 0.0f && picture.height > 0.0f)
        rect = UiGeometry::fitAspect(rect, (uv.width * picture.width) / (uv.height * picture.height));
    if (image.type == Image::Type::Filled)
        UiGeometry::filled(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount(), rect, uv, color,
                           vertices_);
    else
        UiGeometry::quad(rect, uv, color, vertices_);
    flush(picture.texture, false);
}

void UiPass::drawRawImage(const RawImage& image, Color color) {
    Picture picture = pictureOf(image.texture);
    UiGeometry::quad(image.screenRect(), image.uvRect, color, vertices_);
    flush(picture.texture, false);
}

void UiPass::drawText(const Text& text, Color tint) {
    const RectTransform* rect = text.rectTransform();
    float scale = rect ? rect->scaleFactor() : 1.0f;
    TextGeometry::append(text.layout(), text.runs(), scale, *atlas_, tint, vertices_);
    flush(atlasTexture(), true);
}

void UiPass::drawCaret(const InputField& field, float time) {
    const Text* text = field.textComponent.get();
    // The caret shows in the first half of each period: at 3.2 s the remainder 0.2 shows it, at
    // 3.7 s it is hidden.
    if (!text || !text->isActiveAndEnabled() || std::fmod(time, kCaretPeriod) >= kCaretPeriod * 0.5f) return;
    const RectTransform* rect = text->rectTransform();
    float scale = rect ? rect->scaleFactor() : 1.0f;
    float height = text->fontSize * scale;
    TextLayout layout = text->layout();
    Rect area = text->screenRect();
    // Without glyphs the caret stands at the top left of the text's rectangle. Its width is a
    // tenth of its height but at least one pixel: 2 at height 20, 1 at height 6.
    Rect caret(area.xMin(), area.yMax() - height, std::max(1.0f, 0.1f * height), height);
    if (!layout.glyphs().empty()) {
        Rect last = layout.glyphs().back().box;
        caret.x = last.xMax();
        caret.y = last.yMax() - height;
    }
    float alpha = CanvasGroup::alphaOf(text->gameObject());
    // Other graphics may have been drawn since the text, so its masks are set up again.
    if (!applyMasks(*text, alpha)) return;
    TextGeometry::bar(caret, *atlas_, Color(text->color.r, text->color.g, text->color.b, text->color.a * alpha),
                      vertices_);
    flush(atlasTexture(), true);
}

}  // namespace engine::gl
