#pragma once
// The drawing backend without a window: it draws nothing and records what it was asked, for tests and
// servers. Render textures keep pixel contents here: a camera clearing to a colour (solid colour or, as the
// stand-in for the sky, skybox) fills its target with its background colour; a blit copies its source;
// tests may put pixels in with setContents. The screen starts at 1920 x 1080. Only the latest kRecordLimit
// records of each kind are kept, so a long headless run does not grow without end.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

class HeadlessRenderBackend : public RenderBackend {
public:
    static constexpr std::size_t kRecordLimit = 4096;

    struct CameraDraw {
        int cameraId;  // the camera's instance id
        std::string cameraName;
        std::uint64_t targetId;  // asset id of the target texture, 0 for the screen
        long frame;
        std::vector<const Renderer*> renderers;  // what the camera would draw (valid during that frame)
    };
    struct Blit {
        std::uint64_t sourceId;
        std::uint64_t destinationId;       // 0 for the screen
        std::optional<Material> material;  // a copy as it was at the blit
        int pass;
    };
    struct Combine {
        std::string rootName;
        std::size_t rendererCount;
    };
    struct Resolution {
        int width;
        int height;
        bool fullScreen;
    };

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool fullScreen() const override { return fullScreen_; }
    void setResolution(int width, int height, bool fullScreen) override;
    void drawCamera(const Camera& camera, const RenderWorld& world, RenderTexture* target) override;
    void blit(const RenderTexture& source, RenderTexture* destination, const Material* material, int pass) override;
    bool readPixels(const RenderTexture& source, int x, int y, int width, int height, std::vector<Color>& out) override;
    void combineMeshes(const Transform& root, const std::vector<MeshRenderer*>& renderers) override;
    void present() override { ++presents_; }

    // Puts pixels (row by row from the bottom-left) into a created render texture. Returns false, changing
    // nothing, when it is not created or the count is not width x height.
    bool setContents(const RenderTexture& texture, std::vector<Color> pixels);

    const std::deque<CameraDraw>& cameraDraws() const { return draws_; }
    // How many times the camera with this instance id was drawn since the records were last cleared.
    int drawCount(int cameraId) const;
    const std::deque<Blit>& blits() const { return blits_; }
    const std::deque<Combine>& combines() const { return combines_; }
    const std::deque<Resolution>& resolutionRequests() const { return resolutions_; }
    int presentCount() const { return presents_; }
    // Forgets the records (not the texture contents).
    void clearRecords();

private:
    // A texture's pixels: one colour throughout (kept as that colour alone, since cameras clear big
    // textures every frame), or each pixel as a test put it in.
    struct Contents {
        std::uint64_t generation = 0;  // of the texture when the pixels were put in
        Color uniform = Color::clear();
        std::vector<Color> pixels;  // empty while uniform
    };
    // The texture's contents when it is created (transparent black when it holds none yet); else null.
    Contents* contents(const RenderTexture& texture);

    int width_ = 1920;
    int height_ = 1080;
    bool fullScreen_ = true;
    std::unordered_map<std::uint64_t, Contents> contents_;
    std::deque<CameraDraw> draws_;
    std::unordered_map<int, int> drawCounts_;
    std::deque<Blit> blits_;
    std::deque<Combine> combines_;
    std::deque<Resolution> resolutions_;
    int presents_ = 0;
};

}  // namespace engine
