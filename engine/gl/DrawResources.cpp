/*
 * Compiles the shader programs once and holds them together with the small GL objects that the
 * passes share. Creation either hands out a complete set or fails, so the accessors can
 * dereference their programs without a check.
 */
#include "engine/gl/DrawResources.h"

#include "engine/gl/ShaderSources.h"

namespace engine::gl {

DrawResources::DrawResources() {
    white_.fill(255, 255, 255, 255);
    black_.fill(0, 0, 0, 255);
    glGenVertexArrays(1, &emptyVertexArray_);
}

DrawResources::~DrawResources() { glDeleteVertexArrays(1, &emptyVertexArray_); }

// The table pairs each member with its sources, and the loop builds the programs in that order,
// stopping at the first failure.
Result<std::unique_ptr<DrawResources>> DrawResources::create() {
    using Created = Result<std::unique_ptr<DrawResources>>;
    std::unique_ptr<DrawResources> resources(new DrawResources());
    const std::string fullScreen = shaders::fullScreenVertex();
    struct Build {
        // A reference to the member itself, so assigning to the slot fills the object being
        // created.
        std::unique_ptr<GlProgram>& slot;
        const char* name;
        std::string vertex;
        std::string fragment;
    };
    Build builds[] = {
        {resources->surface_, "surface", shaders::surfaceVertex(), shaders::surfaceFragment()},
        {resources->colored_, "colored", shaders::coloredVertex(), shaders::coloredFragment()},
        {resources->copy_, "copy", fullScreen, shaders::copyFragment()},
        {resources->imageEffect_, "image effect", fullScreen, shaders::imageEffectFragment()},
        {resources->bloomBright_, "bloom bright pass", fullScreen, shaders::bloomBrightFragment()},
        {resources->bloomBlur_, "bloom blur", fullScreen, shaders::bloomBlurFragment()},
        {resources->bloomCombine_, "bloom combine", fullScreen, shaders::bloomCombineFragment()},
        {resources->antiAliasing_, "anti-aliasing", fullScreen, shaders::antiAliasingFragment()},
        {resources->interface_, "interface", shaders::interfaceVertex(), shaders::interfaceFragment()},
    };
    for (Build& build : builds) {
        auto program = GlProgram::build(build.name, build.vertex, build.fragment);
        // Returning here destroys the half-filled object along with the programs built so far.
        if (!program) return Created::failure(program.error());
        build.slot = std::move(program).value();
    }
    return Created::success(std::move(resources));
}

// No vertex buffer feeds these three vertices, so the vertex shader has to place them by their
// index.
void DrawResources::drawFullScreen() const {
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
