/*
 * Fills a GL texture object from a Texture2D, raw RGBA bytes, coverage bytes or a single colour,
 * and sets how it is sampled. The fill methods bind the texture themselves and leave it bound.
 * applySampling() works on whatever 2-D texture is bound, which lets the resource cache use it for
 * render textures too.
 */
#include "engine/gl/GlTexture.h"

#include "engine/render/Texture2D.h"

namespace engine::gl {

namespace {

GLint wrapOf(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Repeat: break;
    }
    // Repeat ends here, as would a mode the switch does not list.
    return GL_REPEAT;
}

}  // namespace

GlTexture::GlTexture() { glGenTextures(1, &id_); }

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::upload(const Texture2D& texture) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Both start at the bottom row, so the pixels go up as they are.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels32().empty() ? nullptr : texture.pixels32().data());
    // Mipmaps are built from level 0, so this has to follow the pixel upload; it is repeated on
    // each upload because new pixels leave the old smaller levels stale.
    bool mipmapped = texture.filterMode() == FilterMode::Trilinear;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    applySampling(texture, mipmapped);
}

void GlTexture::uploadPixels(int width, int height, const unsigned char* rgba) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete, so a plain filter is set here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::uploadCoverage(int width, int height, const unsigned char* coverage) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are packed without padding. At GL's default alignment of 4, a row 5 pixels wide would
    // be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::fill(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) {
    const unsigned char pixel[4] = {red, green, blue, alpha};
    glBindTexture(GL_TEXTURE_2D, id_);
    // One pixel makes a single row, so the unpack alignment does not matter and is left as it was.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlTexture::applySampling(const Texture& texture, bool mipmapped) {
    GLint wrap = wrapOf(texture.wrapMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    bool point = texture.filterMode() == FilterMode::Point;
    // Point wins over mipmaps. A trilinear texture without mipmaps, such as a render texture from
    // the cache, falls back to GL_LINEAR.
    GLint minFilter = point ? GL_NEAREST : (mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine::gl
