/*
 * Gives the drawing tests a fixture that owns an engine harness and puts a GL backend behind its
 * render system. A test builds objects through the helpers, steps the harness to draw a frame,
 * then reads pixels back and compares them by tolerance. The window has to be open before anything
 * is drawn or read, so a derived fixture calls the base SetUp first. Reads return the last drawn
 * frame, so a change to the scene shows only after another step.
 */
#pragma once
// A test scene drawn by the GL backend into a hidden window: builders for cameras and shapes, and pixel
// reads of the screen.

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

namespace gltest {

using engine::Color;
using engine::Color32;
using engine::Vector3;

class GlScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override { openWindow(kWidth, kHeight); }
    // Opens the hidden window the scene draws into.
    void openWindow(int width, int height) {
        engine::gl::GlWindow::Options options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        // Creation can fail, for instance where no GL context is to be had; the error text then
        // goes into the test's failure message.
        auto created = engine::gl::GlRenderBackend::create(options);
        ASSERT_TRUE(created) << created.error();
        // Taken before the move below, which hands the backend to the render system; the plain
        // pointer stays for reading pixels.
        backend_ = created.value().get();
        render().setBackend(std::move(created).value());
    }
    // GL keeps an error flag until it is asked for, so one check here catches errors left by calls
    // anywhere in the test. It runs before the harness is destroyed, while the backend still
    // exists.
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    engine::RenderSystem& render() { return h.runtime().system<engine::RenderSystem>(); }
    engine::gl::GlRenderBackend& backend() { return *backend_; }
    engine::RenderSettings& settings() { return engine::RenderSettings::of(h.scene()); }

    // A camera at position looking along +Z, clearing to background.
    engine::Camera& camera(const std::string& name, Vector3 position, Color background = Color::black()) {
        engine::GameObject& object = h.createObject(name);
        object.transform().setPosition(position);
        engine::Camera& c = object.addComponent<engine::Camera>();
        c.setClearFlags(engine::CameraClearFlags::SolidColor);
        c.setBackgroundColor(background);
        return c;
    }
    static std::shared_ptr<engine::Material> unlit(Color color) {
        auto material = std::make_shared<engine::Material>("Unlit/Color");
        material->setColor(color);
        return material;
    }
    // A null material leaves the renderer with whatever it has by default.
    engine::MeshRenderer& shape(const std::string& name, engine::PrimitiveType type, Vector3 position,
                                std::shared_ptr<engine::Material> material, Vector3 scale = Vector3::one()) {
        engine::GameObject& object = h.createObject(name);
        object.transform().setPosition(position);
        object.transform().setLocalScale(scale);
        object.addComponent<engine::MeshFilter>().setMesh(engine::PrimitiveMesh::create(type));
        engine::MeshRenderer& renderer = object.addComponent<engine::MeshRenderer>();
        if (material) renderer.setSharedMaterial(std::move(material));
        return renderer;
    }

    // The screen pixel at (x, y) from the bottom-left, as last drawn.
    Color32 pixel(int x, int y) {
        std::vector<std::uint8_t> bytes = backend().readScreen();
        std::size_t at = (static_cast<std::size_t>(y) * backend().screenWidth() + x) * 4;
        return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
    }
    Color32 centre() { return pixel(backend().screenWidth() / 2, backend().screenHeight() / 2); }
    // The pixel at (x, y) of a created render texture.
    Color32 texel(const engine::RenderTexture& texture, int x, int y) {
        std::vector<Color> out;
        EXPECT_TRUE(backend().readPixels(texture, x, y, 1, 1, out));
        // A failed read is recorded above and yields a default colour, so the test runs on.
        return out.empty() ? Color32() : Color32(out[0]);
    }

    engine::testing::Harness h;

private:
    // Not owned; the render system holds the backend.
    engine::gl::GlRenderBackend* backend_ = nullptr;
};

// Each channel within tolerance (0..255) of the expected colour's bytes; alpha is not compared.
inline ::testing::AssertionResult near(Color32 actual, Color expected, int tolerance = 3) {
    // Colours like 0.5 fall between two bytes (127.5), which is one reason for a tolerance.
    Color32 want(expected);
    auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, want.r) && close(actual.g, want.g) && close(actual.b, want.b))
        return ::testing::AssertionSuccess();
    // The casts make the stream print numbers; bytes would come out as characters.
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") is not within " << tolerance << " of (" << int(want.r) << ", "
                                         << int(want.g) << ", " << int(want.b) << ")";
}

}  // namespace gltest
