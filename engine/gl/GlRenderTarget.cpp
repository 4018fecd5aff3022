/*
 * Creates a colour texture with an optional depth buffer, joins them in a framebuffer and reads
 * its pixels back. The constructor sets up and clears everything, then restores the drawing state
 * it saved, because a target can be created while another is being drawn into. Both read functions
 * share one helper, which fetches bytes from the framebuffer; readColors converts them afterwards.
 */
#include "engine/gl/GlRenderTarget.h"

#include <algorithm>

namespace engine::gl {

namespace {

GLenum depthFormat(int bits) {
    switch (bits) {
    case 16: return GL_DEPTH_COMPONENT16;
    case 32: return GL_DEPTH_COMPONENT32F;
    default: return GL_DEPTH_COMPONENT24;
    }
}

std::vector<std::uint8_t> readBlock(GLuint framebuffer, int x, int y, int width, int height) {
    // The sizes are widened before multiplying so that the product is not computed in int.
    // Negative sizes would turn into huge ones, so callers must pass valid dimensions.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows are packed without padding, whatever alignment was set before, to match the buffer's
    // size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

}  // namespace

GlRenderTarget::GlRenderTarget(int width, int height, int depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    // Made in the middle of a pass (a texture first seen while drawing): that pass's state is put back.
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Null data only reserves storage with undefined contents; the clear below is what makes it
    // transparent black.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minification filter expects mipmaps, and with this single level the texture
    // would be incomplete. Clamping keeps filtered samples at one border from mixing in the
    // opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depthBits > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat(depthBits), width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glViewport(0, 0, width_, height_);
    // A clear is limited by the scissor rectangle and by the depth and colour masks, so all of
    // them are opened first. Otherwise part of the new target could stay undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // depth_ is still 0 when no depth buffer was asked for, and then only colour is cleared.
    glClear(GL_COLOR_BUFFER_BIT | (depth_ ? GL_DEPTH_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glDepthMask(depthMask);
}

GlRenderTarget::~GlRenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

void GlRenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

std::vector<Color> GlRenderTarget::readColors(int x, int y, int width, int height) const {
    std::vector<std::uint8_t> bytes = readBlock(framebuffer_, x, y, width, height);
    // Four bytes make one colour, and dividing by 255 maps them to 0 to 1: 255 becomes 1.0 and 51
    // becomes 0.2.
    std::vector<Color> colors(bytes.size() / 4);
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = Color(bytes[i * 4] / 255.0f, bytes[i * 4 + 1] / 255.0f, bytes[i * 4 + 2] / 255.0f,
                          bytes[i * 4 + 3] / 255.0f);
    return colors;
}

std::vector<std::uint8_t> GlRenderTarget::readBytes() const { return readBlock(framebuffer_, 0, 0, width_, height_); }

}  // namespace engine::gl
