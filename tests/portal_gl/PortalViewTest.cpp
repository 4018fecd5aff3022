// Portals drawn by the GL backend in a lit room: one open alone shows its closed image; linked, each shows the room
// as seen from behind the other, the same picture a plain camera at the mirrored pose draws.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gl/Screenshot.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine_gl/GlScene.h"
#include "tests/portal_gl/LitPortalRoom.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

class PortalView : public gltest::GlScene {
protected:
    std::unique_ptr<playtest::LitPortalRoom> room;

    void SetUp() override {
        GlScene::SetUp();
        room = std::make_unique<playtest::LitPortalRoom>(h, kWidth, kHeight, true);
    }

    // The screen rectangle the portal's surface covers, shrunk by a margin against its edge pixels.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox surfaceOnScreen(const play::Portal& portal, int margin) {
        PixelBox box{kWidth, kHeight, 0, 0};
        for (Vector3 corner :
             {Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0)}) {
            const Vector3 screen = room->eye().worldToScreenPoint(portal.Mesh->transform().transformPoint(corner));
            box.x0 = std::min(box.x0, static_cast<int>(screen.x) + margin);
            box.y0 = std::min(box.y0, static_cast<int>(screen.y) + margin);
            box.x1 = std::max(box.x1, static_cast<int>(screen.x) - margin);
            box.y1 = std::max(box.y1, static_cast<int>(screen.y) - margin);
        }
        return box;
    }

    // Draws the room from the portal's view camera pose with a plain camera, into a texture the size of the screen.
    std::vector<Color> mirroredRender(const play::Portal& portal) {
        engine::GameObject& object = h.createObject("Reference");
        object.transform().setPositionAndRotation(portal.Cam->transform().position(),
                                                  portal.Cam->transform().rotation());
        auto& reference = object.addComponent<engine::Camera>();
        reference.setClearFlags(engine::CameraClearFlags::SolidColor);
        reference.setCullingMask(portal.Cam->cullingMask());
        reference.setEnabled(false);
        auto texture = std::make_shared<engine::RenderTexture>(kWidth, kHeight, 24);
        reference.setTargetTexture(texture);
        reference.render();
        std::vector<Color> out;
        EXPECT_TRUE(backend().readPixels(*texture, 0, 0, kWidth, kHeight, out));
        engine::Runtime::current().destroy(&object);
        return out;
    }

    void save(const std::string& name) {
        if (const char* folder = std::getenv("CELLGATE_SCREENSHOTS"))
            engine::gl::Screenshot::writePng(std::string(folder) + "/" + name + ".png", kWidth, kHeight,
                                             backend().readScreen());
    }

    // Every fourth pixel inside the surface matches the mirrored render.
    void expectViewThrough(const play::Portal& portal, const std::string& label) {
        h.runFor(0.5f);  // the view fades open
        save(label);
        const PixelBox box = surfaceOnScreen(portal, 3);
        ASSERT_LT(box.x0 + 8, box.x1) << label << ": the surface is on screen";
        ASSERT_LT(box.y0 + 8, box.y1) << label;
        const std::vector<Color> expected = mirroredRender(portal);
        const std::vector<std::uint8_t> screen = backend().readScreen();
        int compared = 0;
        int differing = 0;
        for (int y = box.y0; y <= box.y1; y += 4) {
            for (int x = box.x0; x <= box.x1; x += 4) {
                const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
                const engine::Color32 shown{screen[at * 4], screen[at * 4 + 1], screen[at * 4 + 2], 255};
                ++compared;
                if (!gltest::near(shown, expected[at], 6)) ++differing;
            }
        }
        EXPECT_GT(compared, 20) << label;
        EXPECT_LE(differing, compared / 50) << label << ": " << differing << " of " << compared << " differ";
    }
};

TEST_F(PortalView, AnOpenPortalAloneShowsItsClosedImage) {
    room->red().gameObject().setActive(false);
    h.runFor(0.5f);
    save("portal-closed");
    const PixelBox box = surfaceOnScreen(room->blue(), 3);
    EXPECT_TRUE(gltest::near(pixel((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), Color(0.1f, 0.3f, 1, 1), 6));
}

TEST_F(PortalView, EachPortalShowsTheRoomFromTheOthersSide) {
    expectViewThrough(room->blue(), "portal-blue");
    room->eye().transform().setRotation(Quaternion::identity());
    expectViewThrough(room->red(), "portal-red");
}

}  // namespace
