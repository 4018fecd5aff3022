/*
 * Turns the renderers visible to one camera into GL draw calls, inside a rectangle of a render
 * target. The camera's matrices, eye, area and fog are first stored in members, because the later
 * steps read them from there and not from parameters. Visible mesh renderers become items in an
 * opaque and a transparent list, each sorted by its own rule and drawn by the same surface routine
 * under different blend and depth state. Ribbons, particles and debug shapes are instead built as
 * vertices on the CPU and go through one shared path with the vertex-colour program. The GL state
 * set between the steps is what makes them layer correctly, so their order matters.
 */
#include "engine/gl/CameraPass.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/ColoredVertex.h"
#include "engine/gl/DrawResources.h"
#include "engine/gl/GlMeshBuffer.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlResourceCache.h"
#include "engine/gl/LightList.h"
#include "engine/gl/LineRibbon.h"
#include "engine/gl/ParticleField.h"
#include "engine/gl/StaticBatches.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine::gl {

namespace {

// Gives the number passed to the shader as uFogMode, with 0 for no fog. Exponential squared leaves
// the switch by break and shares the final return of 3.
int fogModeOf(const RenderSettings& settings) {
    if (!settings.fog()) return 0;
    switch (settings.fogMode()) {
    case FogMode::Linear: return 1;
    case FogMode::Exponential: return 2;
    case FogMode::ExponentialSquared: break;
    }
    return 3;
}

// The range check comes first because shifting a 32-bit value by a negative count or by 32 and
// more is undefined. With a culling mask of 5 (binary 101), layer 2 gives 5 >> 2 = 1 and is drawn,
// while layer 1 gives 2, whose lowest bit is 0, and is not.
bool onLayerOf(const Camera& camera, int layer) {
    return layer >= 0 && layer <= 31 && ((static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u) != 0;
}

// The colour the sky clears to: the skybox material's "_Tint" (white without one), opaque.
Color skyColor(const Camera& camera, const RenderWorld& world) {
    // Without a skybox material the camera's background colour is returned as it is, including its
    // alpha.
    const Material* skybox = world.settings().skybox().get();
    if (!skybox) return camera.backgroundColor();
    Color tint = skybox->hasProperty("_Tint") ? skybox->getColor("_Tint") : Color::white();
    tint.a = 1.0f;
    return tint;
}

// Appends a box given by its middle and full edge lengths, as 24 vertices for 12 lines or 36 for
// 12 triangles. The caller has to draw the result with the matching primitive mode, so wire and
// solid boxes can't share one vector.
void appendBox(Vector3 center, Vector3 size, Color color, bool solid, std::vector<ColoredVertex>& out) {
    Vector3 h = size * 0.5f;
    // The bits of the corner number choose the side on each axis: 1 for x, 2 for y, 4 for z.
    // Corner 5 is 1 + 4 and so lies at +x, -y, +z.
    auto corner = [&](int i) {
        return center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    auto vertex = [&](int i) { out.push_back({corner(i), color, {0, 0}}); };
    if (!solid) {
        // Each pair differs in exactly one bit, so it joins two corners along one axis: the first
        // four run along x, the next four along y, the last four along z.
        static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
        for (const auto& edge : kEdges) {
            vertex(edge[0]);
            vertex(edge[1]);
        }
        return;
    }
    // The corners of a face are listed going round it, which lets the loop below split it along
    // the diagonal from its first to its third corner.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : kFaces)
        for (int i : {face[0], face[1], face[2], face[0], face[2], face[3]}) vertex(i);
}

}  // namespace

void CameraPass::draw(const Camera& camera, const RenderWorld& world, const GlRenderTarget& target, PixelRect area,
                      const RenderTexture* drawnInto, bool debugShapes) {
    // These members have to be set before collect, which measures distances from eye_, and before
    // any drawing, which reads the rest through setView and textureFor.
    view_ = camera.worldToCameraMatrix();
    projection_ = camera.projectionMatrix();
    eye_ = camera.transform().position();
    area_ = area;
    drawnInto_ = drawnInto;
    const RenderSettings& settings = world.settings();
    fogMode_ = fogModeOf(settings);
    fogParams_ = {settings.fogDensity(), settings.fogStartDistance(), settings.fogEndDistance()};
    Color fog = settings.fogColor();
    fogColor_ = {fog.r, fog.g, fog.b};

    std::vector<const Renderer*> visible = world.visibleRenderers(camera);
    std::vector<Item> opaque, transparent;
    collect(visible, opaque, transparent);

    target.bind();
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    // glClear ignores the viewport but obeys the scissor box, so without this test the clear would
    // wipe the target outside the area as well.
    glEnable(GL_SCISSOR_TEST);
    clear(camera, world);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // so extra materials can draw the same mesh again
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawSurfaces(opaque, world);

    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so coverage adds up properly: alpha 0.5 over an
    // empty 0 stores 0.5, where the colour factors would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depth but don't write their own, so
    // one can't hide another that is drawn after it.
    glDepthMask(GL_FALSE);
    drawSurfaces(transparent, world);
    // Ribbons, billboards and debug boxes are drawn whichever way their triangles wind.
    glDisable(GL_CULL_FACE);
    drawLines(visible);
    drawParticles(camera, world);
    if (debugShapes) {
        glDisable(GL_DEPTH_TEST);
        drawDebugShapes(world);
    }

    // Leaves depth writes on, since glClear can't clear depth while they are masked, and undoes
    // the winding that a mirrored item may have left behind.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
}

// Nothing keeps both colour and depth of what was drawn before, and Depth keeps the colour, so
// this camera's view is laid over the earlier picture.
void CameraPass::clear(const Camera& camera, const RenderWorld& world) {
    CameraClearFlags flags = camera.clearFlags();
    if (flags == CameraClearFlags::Nothing) return;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (flags != CameraClearFlags::Depth) {
        Color color = flags == CameraClearFlags::Skybox ? skyColor(camera, world) : camera.backgroundColor();
        glClearColor(color.r, color.g, color.b, color.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // The depth mask applies to glClear too; with writes off the depth buffer would keep its old
    // values.
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(bits);
}

void CameraPass::collect(const std::vector<const Renderer*>& visible, std::vector<Item>& opaque,
                         std::vector<Item>& transparent) {
    // Files one mesh and material pair under the list its style asks for. A null mesh is dropped,
    // and a null material is allowed and takes the geometry queue.
    auto add = [&](const GlMeshBuffer* mesh, const Matrix4x4& model, const Material* material, Vector3 middle) {
        if (!mesh) return;
        SurfaceStyle style = SurfaceStyle::of(material);
        Item item{mesh,
                  model,
                  material,
                  style,
                  material ? material->renderQueue() : Material::kGeometryQueue,
                  (middle - eye_).magnitude()};
        (style.transparent ? transparent : opaque).push_back(item);
    };
    // Several visible renderers can belong to the same batch. Gathering the batches here and
    // searching before each insertion draws a batch once, however many of its members are in view.
    std::vector<const StaticBatches::Batch*> batches;
    for (const Renderer* renderer : visible) {
        auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (!meshRenderer) continue;
        const std::vector<const StaticBatches::Batch*>& merged = batches_.batchesOf(*renderer);
        if (!merged.empty()) {
            for (const StaticBatches::Batch* batch : merged)
                if (std::find(batches.begin(), batches.end(), batch) == batches.end()) batches.push_back(batch);
            // A renderer with batches is not added on its own as well, or its surfaces would be
            // drawn twice.
            continue;
        }
        const MeshFilter* filter = meshRenderer->getComponent<MeshFilter>();
        if (!filter) continue;
        const GlMeshBuffer* mesh = cache_.mesh(filter->mesh());
        Matrix4x4 model = renderer->transform().localToWorldMatrix();
        Vector3 middle = renderer->bounds().center;
        const auto& materials = renderer->sharedMaterials();
        // Each material draws the whole mesh again, so three materials make three items. With an
        // empty list the mesh is still drawn once, in the style of no material.
        if (materials.empty()) add(mesh, model, nullptr, middle);
        for (const auto& material : materials) add(mesh, model, material.get(), middle);
    }
    // The identity matrix means that the vertices of a batch are taken as world positions, and its
    // mesh bounds are therefore used as a world position for the distance too.
    for (const StaticBatches::Batch* batch : batches)
        add(cache_.mesh(batch->mesh), Matrix4x4::identity(), batch->material.get(), batch->mesh->bounds().center);

    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.material < b.material;  // fewer material switches
    });
    // Blending needs the far surfaces first: distances 2, 9 and 5 within one queue are drawn as 9,
    // 5, 2. The items of one renderer have equal distances, and the stable sort keeps them in the
    // order of its materials.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.distance > b.distance;
    });
}

void CameraPass::setView(GlProgram& program) {
    program.set("uView", view_);
    program.set("uProjection", projection_);
    program.set("uFogMode", fogMode_);
    program.set("uFogParams", fogParams_);
    program.set("uFogColor", fogColor_);
}

// Sampling a texture that is attached to the bound framebuffer gives undefined results in GL,
// which is why the target's own texture is caught before the cache is asked. An id of 0 from the
// cache turns into the white texture.
unsigned int CameraPass::textureFor(const std::shared_ptr<Texture>& texture) {
    if (texture && drawnInto_ && texture.get() == drawnInto_) return resources_.blackTexture();
    GLuint id = cache_.texture(texture);
    return id ? id : resources_.whiteTexture();
}

// Expects the caller to have set blending, culling and depth writes, which differ between the two
// lists. The items are drawn in the order given.
void CameraPass::drawSurfaces(const std::vector<Item>& items, const RenderWorld& world) {
    if (items.empty()) return;
    GlProgram& program = resources_.surface();
    program.use();
    setView(program);
    Color ambient = world.settings().ambientLight();
    program.set("uAmbient", Vector3(ambient.r, ambient.g, ambient.b));
    program.set("uCameraPosition", eye_);
    LightList lights(world.lights());
    program.set("uLightCount", lights.count());
    // With no lights the arrays keep their earlier contents, and the count of 0 tells the shader
    // so.
    if (lights.count() > 0) {
        program.setArray("uLightPosition[0]", lights.positions().data(), lights.count());
        program.setArray("uLightColor[0]", lights.colors().data(), lights.count());
        program.setArray("uLightSpot[0]", lights.spots().data(), lights.count());
    }
    program.set("uViewport", Vector4(static_cast<float>(area_.x), static_cast<float>(area_.y),
                                     static_cast<float>(area_.width), static_cast<float>(area_.height)));
    program.set("uMainTex", 0);
    const Material* current = nullptr;
    // A null material is a valid one, so comparing with current alone is not enough: a first item
    // without material would match the initial null and be drawn with the texture and uniforms of
    // an earlier call.
    bool first = true;
    for (const Item& item : items) {
        if (first || item.material != current) {
            first = false;
            current = item.material;
            GLuint texture = textureFor(current ? current->mainTexture() : nullptr);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            program.set("uTint", item.style.tint);
            program.set("uLit", item.style.lit ? 1 : 0);
            program.set("uDissolve", item.style.dissolve);
            program.set("uScreenSpace", item.style.portalView ? 1 : 0);
            program.set("uClosedImage", item.style.closedImage);
        }
        program.set("uModel", item.model);
        // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
        // turns the normal (1, 1, 0) into (0.5, 1, 0), still at right angles to the stretched
        // surface direction (2, -1, 0).
        program.setMatrix3("uNormalMatrix", item.model.inverse().transpose());
        program.set("uHasNormals", item.mesh->hasNormals() ? 1 : 0);
        // A mirroring transform turns the front faces' winding around.
        glFrontFace(item.model.determinant() < 0.0f ? GL_CCW : GL_CW);
        item.mesh->draw();
    }
}

// Shared end of the ribbon, particle and debug paths. Positions are already in world space, so no
// model matrix is set, and blend and depth state stay as draw left them. A null material gives the
// white texture and the tint of the default style.
void CameraPass::drawColored(const std::vector<ColoredVertex>& vertices, const Material* material, bool round,
                             unsigned int mode) {
    if (vertices.empty()) return;
    GlProgram& program = resources_.colored();
    program.use();
    setView(program);
    GLuint texture = textureFor(material ? material->mainTexture() : nullptr);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program.set("uMainTex", 0);
    program.set("uTint", SurfaceStyle::of(material).tint);
    program.set("uRound", round ? 1 : 0);
    resources_.stream().draw(vertices, mode);
}

// Picks the ribbons out of the same visible list that collect used. Each is built and drawn
// separately because each has its own material; clearing the vector keeps its memory for the next
// one.
void CameraPass::drawLines(const std::vector<const Renderer*>& visible) {
    for (const Renderer* renderer : visible) {
        auto* line = dynamic_cast<const LineRenderer*>(renderer);
        if (!line) continue;
        vertices_.clear();
        LineRibbon::append(*line, eye_, vertices_);
        drawColored(vertices_, line->sharedMaterial().get(), false, GL_TRIANGLES);
    }
}

// Systems come from the world and not from the visible list, so the camera's culling mask is
// tested here. The camera's right and up axes span the billboards, which turns them to face the
// view.
void CameraPass::drawParticles(const Camera& camera, const RenderWorld& world) {
    Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* system : world.particleSystems()) {
        if (!system->isAlive() || !onLayerOf(camera, system->gameObject().layer())) continue;
        const ParticleSimulation* simulation = particles_.find(*system);
        if (!simulation) continue;
        vertices_.clear();
        simulation->appendBillboards(right, up, vertices_);
        const Material* material = system->material().get();
        // Particles without a texture are drawn with the round flag set, those with one without
        // it.
        drawColored(vertices_, material, !material || !material->mainTexture(), GL_TRIANGLES);
    }
}

// For a line, a and b are its two ends; for a box they are its middle and its full size.
void CameraPass::drawDebugShapes(const RenderWorld& world) {
    std::vector<ColoredVertex> lines, solids;
    for (const DebugDraw::Shape& shape : world.debugShapes()) {
        switch (shape.kind) {
        case DebugDraw::Shape::Kind::Line:
            lines.push_back({shape.a, shape.color, {0, 0}});
            lines.push_back({shape.b, shape.color, {0, 0}});
            break;
        case DebugDraw::Shape::Kind::WireBox: appendBox(shape.a, shape.b, shape.color, false, lines); break;
        case DebugDraw::Shape::Kind::SolidBox: appendBox(shape.a, shape.b, shape.color, true, solids); break;
        }
    }
    // The depth test is off by now, so the later call wins: lines stay visible over solid boxes.
    drawColored(solids, nullptr, false, GL_TRIANGLES);
    drawColored(lines, nullptr, false, GL_LINES);
}

}  // namespace engine::gl
