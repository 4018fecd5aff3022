/*
 * Checks which cameras a frame draws, in what order, what they see and where their pictures end
 * up. Tests build a small scene through the fixture's helpers, step the harness one frame, and
 * then read what the headless backend recorded: camera draws, blits, presents and draw counts. In
 * those records target id 0 is the screen, while textures have ids of their own. The component
 * lists of the render system are read directly, since they follow enabling and activation without
 * waiting for a frame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::HeadlessRenderBackend;
using engine::Material;
using engine::MeshRenderer;
using engine::RenderSystem;
using engine::RenderTexture;
using engine::Vector3;

// The test framework builds a new fixture for each test, so objects, recorded draws and logs do
// not carry over from one test to the next.
class Rendering : public ::testing::Test {
protected:
    RenderSystem& system() { return h.runtime().system<RenderSystem>(); }
    // Precondition: the runtime draws through a headless backend, because the pointer is
    // dereferenced straight away.
    HeadlessRenderBackend& headless() { return *system().headless(); }

    Camera& camera(const std::string& name, float depth) {
        Camera& c = h.createObject(name).addComponent<Camera>();
        c.setDepth(depth);
        return c;
    }
    // Gives the renderer a mesh so that it has something to cull and draw. It returns the renderer
    // rather than the object, so a caller can disable it at once or reach the object through
    // gameObject().
    MeshRenderer& cube(const std::string& name, Vector3 position, int layer = 0) {
        GameObject& object = h.createObject(name);
        object.transform().setPosition(position);
        object.setLayer(layer);
        object.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(engine::PrimitiveType::Cube));
        return object.addComponent<MeshRenderer>();
    }
    std::vector<std::string> drawnCameras() {
        std::vector<std::string> names;
        for (const auto& draw : headless().cameraDraws()) names.push_back(draw.cameraName);
        return names;
    }
    // The draw index follows the order in which cameras were drawn. An index past the end throws
    // from at() and fails the test. The records hold plain pointers, so the names must be read
    // while the drawn renderers still exist.
    std::vector<std::string> drawnRenderers(std::size_t draw) {
        std::vector<std::string> names;
        for (const engine::Renderer* r : headless().cameraDraws().at(draw).renderers) names.push_back(r->name());
        return names;
    }

    engine::testing::Harness h;
};

// The portal camera has the highest depth, 5, yet is drawn first because it fills a texture that
// later cameras may show. The cameras for the screen follow by rising depth: -1, 0, 1. The
// disabled camera and the one on an inactive object are left out.
TEST_F(Rendering, CamerasIntoTexturesFirstThenByDepth) {
    camera("front", 1);
    camera("back", -1);
    camera("portal view", 5).setTargetTexture(std::make_shared<RenderTexture>(64, 32, 16));
    camera("off", 0).setEnabled(false);
    Camera& hidden = camera("hidden", 0);
    hidden.gameObject().setActive(false);
    camera("middle", 0);
    h.step();
    EXPECT_EQ(drawnCameras(), (std::vector<std::string>{"portal view", "back", "middle", "front"}));
    EXPECT_EQ(headless().presentCount(), 1);
    // The camera list keeps creation order, not drawing order: front, back, portal view, middle.
    // Index 2 is therefore the portal camera here, while its draw is at index 0.
    EXPECT_EQ(headless().cameraDraws()[0].targetId, system().cameras()[2]->targetTexture()->assetId());
    EXPECT_TRUE(system().cameras()[2]->targetTexture()->isCreated());
    EXPECT_EQ(headless().cameraDraws()[1].targetId, 0u) << "the screen";
}

// Six cubes, each but two left out for a different reason: position behind the eye, layer,
// disabled renderer or destroyed object. The straddling cube sits far to the side at x -10.5 and
// depth 10, and must still count as being in view.
TEST_F(Rendering, ACameraDrawsTheEnabledRenderersOfItsLayersInsideItsView) {
    Camera& eye = camera("eye", 0);
    // Clears bit 3 and leaves the other bits set, so layer 3 is hidden while the default layer 0
    // stays visible.
    eye.setCullingMask(~(1 << 3));
    cube("ahead", {0, 0, 5});
    cube("behind", {0, 0, -5});
    cube("masked", {0, 0, 5}, 3);
    cube("off", {0, 0, 6}).setEnabled(false);
    MeshRenderer& doomed = cube("doomed", {0, 0, 7});
    cube("straddling", {-10.5f, 0, 10});
    // Destroyed before the frame runs: the object must already be missing from this frame's
    // picture, although its removal from the list is left to the end of the frame.
    h.runtime().destroy(&doomed.gameObject());
    h.step();
    EXPECT_EQ(drawnRenderers(0), (std::vector<std::string>{"ahead", "straddling"}));
    // Six cubes less the disabled and the destroyed one make 4. The cubes behind the eye and on
    // the masked layer stay listed, because culling is decided per camera and not in the list.
    EXPECT_EQ(system().renderers().size(), 4u) << "the destroyed one left the list at the end of the frame";
}

TEST_F(Rendering, ComponentsAreListedWhileEnabledAndActive) {
    GameObject& object = h.createObject("lamp");
    object.addComponent<Camera>();
    object.addComponent<engine::Light>();
    object.addComponent<MeshRenderer>();
    object.addComponent<engine::ParticleSystem>();
    // The order of the counts is cameras, lights, renderers, particle systems, so {1, 0, 1, 1}
    // below means that just the light has left.
    auto counts = [&] {
        return std::vector<std::size_t>{system().cameras().size(), system().lights().size(),
                                        system().renderers().size(), system().particleSystems().size()};
    };
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 1, 1, 1}));
    object.setActive(false);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 0, 0}));
    object.setActive(true);
    object.getComponent<engine::Light>()->setEnabled(false);
    EXPECT_EQ(counts(), (std::vector<std::size_t>{1, 0, 1, 1}));
    h.runtime().destroy(&object);
    // Destruction is completed by the frame, so the counts are compared after this step.
    h.step();
    EXPECT_EQ(counts(), (std::vector<std::size_t>{0, 0, 0, 0}));
}

// The tag alone is not enough and neither is being first: "other" is older but untagged, and
// "player" loses its place to "spare" as soon as it is disabled.
TEST_F(Rendering, MainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera("other", 0);
    Camera& first = camera("player", 0);
    first.gameObject().setTag("MainCamera");
    Camera& second = camera("spare", 0);
    second.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
}

// A disabled camera is skipped by the frame, so its count is 0 after the step. The call to
// render() draws it immediately, without another step, and brings its target texture into being.
TEST_F(Rendering, ManualRenderDrawsADisabledCameraOnce) {
    Camera& view = camera("view", 0);
    view.setEnabled(false);
    auto texture = std::make_shared<RenderTexture>(32, 32, 16);
    view.setTargetTexture(texture);
    h.step();
    EXPECT_EQ(headless().drawCount(view.instanceId()), 0);
    view.render();
    EXPECT_EQ(headless().drawCount(view.instanceId()), 1);
    EXPECT_TRUE(texture->isCreated());
}

// Sets a float on its material, then blits through pass 1.
class Tint : public engine::ImageEffect {
public:
    explicit Tint(float amount) : material_("Hidden/Tint"), amount_(amount) {}
    void onRenderImage(RenderTexture& source, RenderTexture* destination) override {
        // Must come before the blit, which is when the material is handed over with its current
        // values.
        material_.setFloat("_Amount", amount_);
        engine::Graphics::blit(source, destination, &material_, 1);
    }

private:
    // Each effect owns its material, so two effects on one camera keep separate amounts and the
    // recorded blits can be told apart.
    Material material_;
    float amount_;
};

// The chain is camera picture, first effect, intermediate texture, second effect, screen. The
// disabled effect with amount 9 takes no part, which leaves two blits for three components.
TEST_F(Rendering, ImageEffectsRunInOrderFromTheCameraPictureToItsTarget) {
    Camera& eye = camera("eye", 0);
    eye.gameObject().addComponent<Tint>(0.25f);
    eye.gameObject().addComponent<Tint>(9.0f).setEnabled(false);
    eye.gameObject().addComponent<Tint>(0.75f);
    h.step();
    ASSERT_EQ(headless().cameraDraws().size(), 1u);
    ASSERT_EQ(headless().blits().size(), 2u);
    const auto& first = headless().blits()[0];
    const auto& second = headless().blits()[1];
    // With effects present the camera draws into a texture instead of the screen, hence the
    // non-zero id checked next.
    EXPECT_EQ(first.sourceId, headless().cameraDraws()[0].targetId) << "the camera's picture";
    EXPECT_NE(first.sourceId, 0u);
    EXPECT_EQ(second.sourceId, first.destinationId);
    EXPECT_EQ(second.destinationId, 0u) << "the last one writes to the screen";
    ASSERT_TRUE(first.material && second.material);
    EXPECT_EQ(first.material->getFloat("_Amount"), 0.25f);
    EXPECT_EQ(second.material->getFloat("_Amount"), 0.75f);
    EXPECT_EQ(first.pass, 1);
}

// The clear colour has to survive the trip through the intermediate picture into the camera's own
// target. Reading the far corner (7, 7) of the 8 x 8 texture shows that the copy reached the last
// pixel.
TEST_F(Rendering, APictureThroughAnEffectReachesTheTargetTexture) {
    Camera& eye = camera("eye", 0);
    eye.setClearFlags(engine::CameraClearFlags::SolidColor);
    eye.setBackgroundColor(engine::Color::red());
    auto target = std::make_shared<RenderTexture>(8, 8, 24);
    eye.setTargetTexture(target);
    eye.gameObject().addComponent<Tint>(1.0f);
    h.step();
    ASSERT_EQ(headless().blits().size(), 1u);
    EXPECT_EQ(headless().blits()[0].destinationId, target->assetId());
    engine::Texture2D readback(8, 8);
    ASSERT_TRUE(readback.readPixels(*target, 0, 0, 8, 8, 0, 0));
    EXPECT_EQ(readback.getPixel(7, 7), engine::Color::red());
}

// The exception is turned into a log entry inside the frame. Both cameras are still drawn,
// including the one that comes after the failing effect by depth.
TEST_F(Rendering, AThrowingEffectIsLoggedAndTheFrameGoesOn) {
    struct Broken : engine::ImageEffect {
        void onRenderImage(RenderTexture&, RenderTexture*) override { throw std::runtime_error("shader missing"); }
    };
    camera("eye", 0).gameObject().addComponent<Broken>();
    camera("second", 1);
    h.step();
    EXPECT_TRUE(h.logged(engine::LogKind::Exception, "shader missing"));
    EXPECT_EQ(drawnCameras(), (std::vector<std::string>{"eye", "second"}));
}

}  // namespace
