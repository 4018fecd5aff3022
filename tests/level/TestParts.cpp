/*
 * Keeps a wire's vertices and normals in two parallel lists and builds a new mesh from the
 * vertices alone on each request.
 */
#include "TestParts.h"

namespace leveltest {

void PolylineBuilder::AddVertex(engine::Vector3 vertex, engine::Vector3 normal) {
    vertices.push_back(vertex);
    normals.push_back(normal);
}

void PolylineBuilder::ClearVertices() {
    vertices.clear();
    normals.clear();
}

std::shared_ptr<const engine::Mesh> PolylineBuilder::builtMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(vertices);
    return mesh;
}

}  // namespace leveltest
