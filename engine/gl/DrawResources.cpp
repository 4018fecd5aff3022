/*
 * Builds and owns the GL objects shared by the drawing passes. The constructor makes the plain
 * textures and the empty vertex array, then create() compiles the programs one after another and
 * hands the object out only when all of them exist, which is why the accessors can dereference
 * without a check.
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

std::unique_ptr<DrawResources> DrawResources::create(std::string& error) {
    std::unique_ptr<DrawResources> resources(new DrawResources());
    const std::string fullScreen = shaders::fullScreenVertex();
    // slot refers to the member itself, so storing a built program in the loop below puts it
    // straight into resources.
    struct Build {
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
        build.slot = GlProgram::build(build.name, build.vertex, build.fragment, error);
        // Stops at the first failure with error filled by the build; resources then frees the
        // programs, textures and vertex array made so far.
        if (!build.slot) return nullptr;
    }
    return resources;
}

// The bound vertex array supplies no attributes, so the vertex program has to work out the three
// corners from the vertex index. It stays bound afterwards; other geometry must bind its own.
void DrawResources::drawFullScreen() const {
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
