#pragma once
// What every pass draws with: the programs, the stand-in textures (white where a texture is missing,
// black where a texture would be read while it is being drawn into), the full-screen triangle and the
// buffer of per-frame geometry. Needs the GL context current.

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlStreamBuffer.h"
#include "engine/gl/GlTexture.h"

namespace engine::gl {

class DrawResources {
public:
    // Builds every program. Fails with the compiler's log when one does not compile or link.
    static Result<std::unique_ptr<DrawResources>> create();
    ~DrawResources();
    DrawResources(const DrawResources&) = delete;
    DrawResources& operator=(const DrawResources&) = delete;

    GlProgram& surface() { return *surface_; }
    GlProgram& colored() { return *colored_; }
    GlProgram& copy() { return *copy_; }
    GlProgram& imageEffect() { return *imageEffect_; }
    GlProgram& bloomBright() { return *bloomBright_; }
    GlProgram& bloomBlur() { return *bloomBlur_; }
    GlProgram& bloomCombine() { return *bloomCombine_; }
    GlProgram& antiAliasing() { return *antiAliasing_; }
    GlProgram& interface() { return *interface_; }

    GLuint whiteTexture() const { return white_.id(); }
    GLuint blackTexture() const { return black_.id(); }
    GlStreamBuffer& stream() { return stream_; }
    // Covers the viewport with one triangle, with the program in use.
    void drawFullScreen() const;

private:
    DrawResources();

    std::unique_ptr<GlProgram> surface_, colored_, copy_, imageEffect_, bloomBright_, bloomBlur_, bloomCombine_,
        antiAliasing_, interface_;
    GlTexture white_;
    GlTexture black_;
    GlStreamBuffer stream_;
    GLuint emptyVertexArray_ = 0;  // the core profile draws only with a vertex array bound
};

}  // namespace engine::gl
