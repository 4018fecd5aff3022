/*
 * Stands in for a real renderer by logging requests and tracking simple texture contents. Draws,
 * blits, mesh combines and resolution changes go through one bounded append, while contents are
 * held per texture asset id and looked up through contents(), which discards those of an earlier
 * generation. Camera clears, blits and setContents write them, and readPixels reads them back.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

template <class Record>
void keep(std::deque<Record>& records, Record record) {
    // Appending before trimming means the 4097th record pushes out the first.
    records.push_back(std::move(record));
    if (records.size() > HeadlessRenderBackend::kRecordLimit) records.pop_front();
}

}  // namespace

void HeadlessRenderBackend::setResolution(int width, int height, bool fullScreen) {
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    keep(resolutions_, Resolution{width, height, fullScreen});
}

HeadlessRenderBackend::Contents* HeadlessRenderBackend::contents(const RenderTexture& texture) {
    if (!texture.isCreated()) return nullptr;
    Contents& entry = contents_[texture.assetId()];
    // A changed generation means the stored pixels belong to an earlier creation of the texture,
    // so they are replaced by transparent black.
    if (entry.generation != texture.generation()) entry = Contents{texture.generation(), Color::clear(), {}};
    return &entry;
}

void HeadlessRenderBackend::drawCamera(const Camera& camera, const RenderWorld& world, RenderTexture* target) {
    keep(draws_, CameraDraw{camera.instanceId(), camera.name(), target ? target->assetId() : 0, Time::frameCount(),
                            world.visibleRenderers(camera)});
    // Counted apart from draws_, so the total stays right after old draw records are dropped.
    ++drawCounts_[camera.instanceId()];
    if (!target) return;
    CameraClearFlags clear = camera.clearFlags();
    if (clear != CameraClearFlags::SolidColor && clear != CameraClearFlags::Skybox) return;
    // The generation is carried over; otherwise the next lookup would take the new colour for
    // stale contents and reset it.
    if (Contents* held = contents(*target)) *held = Contents{held->generation, camera.backgroundColor(), {}};
}

void HeadlessRenderBackend::blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
                                 int pass) {
    std::optional<Material> snapshot;
    if (material) snapshot.emplace(*material);
    keep(blits_, Blit{source.assetId(), destination ? destination->assetId() : 0, std::move(snapshot), pass});
    // Pixels are not rescaled: with differing sizes the blit is recorded but the destination keeps
    // its old contents.
    if (!destination || destination->width() != source.width() || destination->height() != source.height()) return;
    Contents* from = contents(source);
    // This lookup may insert an entry, but unordered_map keeps its elements in place, so from
    // stays valid.
    Contents* to = contents(*destination);
    if (from && to) *to = Contents{to->generation, from->uniform, from->pixels};
}

bool HeadlessRenderBackend::readPixels(const RenderTexture& source, int x, int y, int width, int height,
                                       std::vector<Color>& out) {
    const Contents* held = contents(source);
    if (!held) return false;
    out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), held->uniform);
    if (held->pixels.empty()) return true;
    // Rows are stored bottom first: in a texture 4 wide, x 1 and y 2 start at index 2 * 4 + 1 = 9.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            out[static_cast<std::size_t>(row) * width + column] =
                held->pixels[static_cast<std::size_t>(y + row) * source.width() + x + column];
    return true;
}

void HeadlessRenderBackend::combineMeshes(const Transform& root, const std::vector<MeshRenderer*>& renderers) {
    keep(combines_, Combine{root.name(), renderers.size()});
}

bool HeadlessRenderBackend::setContents(const RenderTexture& texture, std::vector<Color> pixels) {
    Contents* held = contents(texture);
    std::size_t count = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
    if (!held || pixels.size() != count) return false;
    held->pixels = std::move(pixels);
    return true;
}

int HeadlessRenderBackend::drawCount(int cameraId) const {
    auto it = drawCounts_.find(cameraId);
    return it == drawCounts_.end() ? 0 : it->second;
}

// The current resolution and full-screen state also stay as they are.
void HeadlessRenderBackend::clearRecords() {
    draws_.clear();
    drawCounts_.clear();
    blits_.clear();
    combines_.clear();
    resolutions_.clear();
    presents_ = 0;
}

}  // namespace engine
