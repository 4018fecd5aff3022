#pragma once
// A GL texture object holding the pixels of a Texture2D, sampled as its wrap and filter modes say.

#include <epoxy/gl.h>

namespace engine {
class Texture;
class Texture2D;
}  // namespace engine

namespace engine::gl {

class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Replaces the contents with the texture's pixels and sampling.
    void upload(const Texture2D& texture);
    // Replaces the contents with width x height RGBA bytes, row by row from the bottom, sampled smoothly.
    void uploadPixels(int width, int height, const unsigned char* rgba);
    // Replaces the contents with one byte of coverage per pixel, read as the red channel.
    void uploadCoverage(int width, int height, const unsigned char* coverage);
    // An opaque 1 x 1 texture of one colour (stand-ins for missing textures), bytes 0..255.
    void fill(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha);
    GLuint id() const { return id_; }

    // Sets the sampling of the bound 2-D texture from texture's modes; mipmapped tells whether the
    // texture has mipmaps to filter between.
    static void applySampling(const Texture& texture, bool mipmapped);

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl
