/*
 * Collects a wire's vertices and normals and turns them into a mesh with ribbonEdges and
 * fillRibbonMesh. AddVertex and ClearVertices only set stale_, which builtMesh checks before it
 * hands the mesh out. Edits made straight to the lists do not set it, so they show only after
 * update or a direct rebuild.
 */
#include "level/wires/CurveLineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "level/wires/WireRibbon.h"

namespace level {

namespace {

std::shared_ptr<engine::Mesh> newWireMesh() {
    auto made = std::make_shared<engine::Mesh>();
    made->setName("Curve Line Mesh");
    return made;
}

}  // namespace

CurveLineRenderer::CurveLineRenderer() : mesh(newWireMesh()) {}

void CurveLineRenderer::start() {
    auto* filter = getComponent<engine::MeshFilter>();
    // Either way the filter and this builder end up with the same mesh, so later rebuilds refill
    // what is shown.
    if (filter && filter->mesh()) {
        mesh = filter->mesh();
    } else if (filter) {
        filter->setMesh(mesh);
    }
    if (auto* renderer = getComponent<engine::MeshRenderer>()) {
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material) continue;
            auto texture = material->mainTexture();
            // The ribbon's v coordinate is a running length that can pass 1, so the texture has to
            // repeat.
            if (texture && texture->wrapMode() != engine::TextureWrapMode::Repeat)
                engine::Log::warning("Main texture of " + material->name() + " should have 'Repeat' wrap mode");
        }
    }
    rebuild();
}

void CurveLineRenderer::update() { rebuild(); }

void CurveLineRenderer::AddVertex(engine::Vector3 vertex, engine::Vector3 normal) {
    vertices.push_back(vertex);
    vertices_normal.push_back(normal);
    stale_ = true;
}

void CurveLineRenderer::ClearVertices() {
    vertices.clear();
    vertices_normal.clear();
    stale_ = true;
}

std::shared_ptr<const engine::Mesh> CurveLineRenderer::builtMesh() const {
    if (stale_) rebuild();
    return mesh;
}

void CurveLineRenderer::rebuild() const {
    // Without a mesh stale_ stays set, so a mesh assigned later is still filled on the next read.
    if (!mesh) return;
    fillRibbonMesh(ribbonEdges(vertices, vertices_normal, width), *mesh);
    stale_ = false;
}

}  // namespace level
