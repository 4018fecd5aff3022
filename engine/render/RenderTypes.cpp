/*
 * Connects the render module to the resource system: components are registered under their names,
 * and each asset type gets the function that loads it by name. Meshes are generated from primitive
 * shapes, while textures are read from a file and decoded. The mesh and texture loaders report a
 * failure by returning null.
 */
#include "engine/render/RenderTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/AntiAliasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/StaticGeometry.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"

namespace engine {

namespace {

constexpr std::string_view kPrimitiveFolder = "Primitives/";

std::shared_ptr<Mesh> loadMesh(std::string_view name) {
    std::optional<PrimitiveType> shape;
    // "Primitives/Cube" is looked up as "Cube". Without the folder, shape stays empty, so a plain
    // "Cube" ends in the same error as an unknown shape.
    if (name.starts_with(kPrimitiveFolder)) shape = PrimitiveMesh::fromName(name.substr(kPrimitiveFolder.size()));
    if (!shape) {
        Log::error("Mesh '" + std::string(name) +
                   "' not found: a mesh asset is a primitive shape, such as \"Primitives/Cube\"");
        return nullptr;
    }
    return PrimitiveMesh::create(*shape);
}

std::shared_ptr<Texture2D> loadTexture(std::string_view name) {
    auto file = resources::AssetFile::read("Texture", name, ".png");
    if (!file) return nullptr;
    auto decoded = PngDecoder::decode(file->bytes(), std::string(name));
    if (!decoded) {
        // The decoder's reason is passed on to the file here, since the caller only sees null.
        file->reject(decoded.error());
        return nullptr;
    }
    return std::move(decoded).value();
}

}  // namespace

void registerRenderTypes() {
    using resources::ComponentTypes;
    // These strings are how templates and scenes refer to the components, so renaming one breaks
    // the data that uses it.
    ComponentTypes::add<Camera>("Camera");
    ComponentTypes::add<MeshFilter>("MeshFilter");
    ComponentTypes::add<MeshRenderer>("MeshRenderer");
    ComponentTypes::add<LineRenderer>("LineRenderer");
    ComponentTypes::add<Light>("Light");
    ComponentTypes::add<ParticleSystem>("ParticleSystem");
    ComponentTypes::add<Bloom>("Bloom");
    ComponentTypes::add<AntiAliasing>("AntiAliasing");
    ComponentTypes::add<MeshCombiner>("MeshCombiner");
    ComponentTypes::add<StaticGeometry>("StaticGeometry");

    using resources::Assets;
    // The loader is chosen by the asset type asked for, not by the name, so a mesh and a material
    // may have the same name.
    Assets::setLoader<Mesh>(loadMesh);
    Assets::setLoader<Material>(MaterialFile::load);
    Assets::setLoader<Texture2D>(loadTexture);
    // Fields and materials that take any texture share the 2-D texture of the same name.
    Assets::setLoader<Texture>(
        [](std::string_view name) -> std::shared_ptr<Texture> { return Assets::load<Texture2D>(name); });
}

}  // namespace engine
