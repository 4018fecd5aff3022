// Render components and assets as templates carry them: primitive meshes, content materials with their textures,
// lights and cameras, and the errors a bad asset or value gives.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/AntiAliasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentTypes.h"
#include "engine/resources/ObjectCloner.h"
#include "engine/resources/Templates.h"
#include "engine/testing/ContentRoot.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::LogKind;
using engine::Material;
using engine::Mesh;
using engine::Texture2D;
using engine::resources::Assets;
using engine::resources::Templates;
using Json = nlohmann::ordered_json;

// Gives each test a fresh harness and points content loading at the repository's content folder,
// from which the templates, materials and textures named below are read.
class RenderContentTest : public ::testing::Test {
protected:
    // Runs before each test, so when several tests share a process the registration is repeated
    // and has to tolerate that.
    void SetUp() override { engine::registerRenderTypes(); }

    engine::testing::Harness h;

private:
    // A member, so the content root stays in place for the whole test; it is constructed before
    // SetUp runs.
    engine::testing::ContentRoot content_{CELLGATE_SOURCE_DIR "/content"};
};

TEST_F(RenderContentTest, AMeshRendererDrawsAPrimitiveWithAContentMaterial) {
    GameObject* cube = Templates::instantiate("Tests/RenderedCube");
    ASSERT_NE(cube, nullptr);
    auto* filter = cube->getComponent<engine::MeshFilter>();
    auto* renderer = cube->getComponent<engine::MeshRenderer>();
    // Stops the test here if a component is missing, because the lines below dereference both
    // pointers.
    ASSERT_TRUE(filter && renderer);
    ASSERT_TRUE(filter->mesh());
    EXPECT_EQ(filter->mesh()->name(), "Cube");
    // Six faces with four corners each make 24. Corners are not shared between faces, since each
    // face needs its own normal there.
    EXPECT_EQ(filter->mesh()->vertices().size(), 24u);
    // The renderer holds no mesh setting of its own here; it reports the one from the filter on
    // the same object.
    EXPECT_EQ(renderer->mesh(), filter->mesh().get());

    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    const Material& material = *renderer->sharedMaterial();
    // A loaded asset is named after the path it was asked for, not after its file alone.
    EXPECT_EQ(material.name(), "Tests/Materials/Checker");
    EXPECT_EQ(material.shaderName(), "Standard");
    EXPECT_EQ(material.renderQueue(), Material::kGeometryQueue) << "no queue given: opaque geometry";
    EXPECT_EQ(material.color(), (Color{1, 0.5f, 0.25f, 1})) << "an absent alpha reads 1";
    EXPECT_EQ(material.getColor("_EmissionColor"), Color::clear());
    EXPECT_EQ(material.getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material.getFloat("_Metallic"), 1.0f);
    EXPECT_TRUE(material.isKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(material.isKeywordEnabled("_NORMALMAP"));
    // A texture given as null still counts as a set property, unlike one that was left out, so
    // hasProperty() and getTexture() have to be read together.
    EXPECT_TRUE(material.hasProperty("_BumpMap"));
    EXPECT_EQ(material.getTexture("_BumpMap"), nullptr) << "null sets the texture to none";

    // The material hands back the general texture type; the cast is needed to reach the pixels,
    // and gives null if the asset is of another kind.
    auto texture = std::dynamic_pointer_cast<Texture2D>(material.mainTexture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "Tests/Textures/Checker");
    ASSERT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->height(), 2);
    // The file's top row is red, green; its bottom row blue, half-transparent white.
    EXPECT_EQ(texture->pixels32()[0], (engine::Color32{0, 0, 255, 255})) << "row 0 is the bottom";
    EXPECT_EQ(texture->pixels32()[1], (engine::Color32{255, 255, 255, 128}));
    // Pixels run left to right and then upwards, so in a texture 2 wide index 2 starts the upper
    // row, which is the first row in the file.
    EXPECT_EQ(texture->pixels32()[2], (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->pixels32()[3], (engine::Color32{0, 255, 0, 255}));
}

TEST_F(RenderContentTest, LightsAndCamerasTakeTheirSettings) {
    GameObject* cube = Templates::instantiate("Tests/RenderedCube");
    ASSERT_NE(cube, nullptr);
    // The light sits on a child object, so it is reached through the root's transform by the
    // child's name.
    auto* light = cube->transform().find("Lamp")->gameObject().getComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type(), engine::LightType::Spot);
    EXPECT_EQ(light->color(), (Color{1, 0.9f, 0.8f, 1}));
    EXPECT_EQ(light->intensity(), 2.0f);
    EXPECT_EQ(light->spotAngle(), 45.0f);
    EXPECT_EQ(light->range(), 10.0f) << "a value the file leaves out keeps its default";

    GameObject& eye = cube->transform().find("Eye")->gameObject();
    auto* camera = eye.getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The main camera is found without being assigned in the test; instantiating the template is
    // enough.
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(camera->rect(), (engine::Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(eye.getComponent<engine::Bloom>()->intensity(), 0.5f);
    // A disabled component is still created and found by getComponent(); just its enabled flag is
    // off.
    EXPECT_FALSE(eye.getComponent<engine::AntiAliasing>()->enabled());
}

// The comparisons here are between pointers, so they show that one object is shared, not merely
// that two objects hold equal values.
TEST_F(RenderContentTest, EveryUseOfAnAssetNameSharesOneAssetAndClonesKeepThem) {
    GameObject* first = Templates::instantiate("Tests/RenderedCube");
    GameObject* second = Templates::instantiate("Tests/RenderedCube");
    ASSERT_TRUE(first && second);
    auto* renderer = first->getComponent<engine::MeshRenderer>();
    EXPECT_EQ(second->getComponent<engine::MeshFilter>()->mesh(), first->getComponent<engine::MeshFilter>()->mesh());
    EXPECT_EQ(second->getComponent<engine::MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    // Asking for the general Texture type must give the very object the material loaded, not a
    // second one for the other type.
    EXPECT_EQ(Assets::load<engine::Texture>("Tests/Textures/Checker"), renderer->sharedMaterial()->mainTexture())
        << "a texture field and a material share the texture of one name";

    // Cloning copies the object and its children but keeps pointing at the same material and mesh,
    // so a clone does not duplicate assets.
    GameObject* copy = engine::resources::ObjectCloner::clone(*first);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<engine::MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial());
    EXPECT_EQ(copy->getComponent<engine::MeshFilter>()->mesh(), first->getComponent<engine::MeshFilter>()->mesh());
    // Looks at a child of the clone, to show that settings below the root are carried over as
    // well.
    EXPECT_EQ(copy->transform().find("Lamp")->gameObject().getComponent<engine::Light>()->type(),
              engine::LightType::Spot);
}

TEST_F(RenderContentTest, AMissingOrMalformedAssetLogsWhyAndLoadsNothing) {
    struct Case {
        const char* material;
        const char* logged;
    };
    // The expected texts are fragments of the log line. Where a file exists, its name comes before
    // the reason, and a bad value is given by its path inside the file, as in floats._Glossiness.
    const Case cases[] = {
        {"Tests/Materials/Nowhere", "Material 'Tests/Materials/Nowhere' not found: no file"},
        {"Tests/Broken/NotJson", "Material 'Tests/Broken/NotJson' ("},
        {"Tests/Broken/NoShader", "NoShader.json): shader: missing"},
        {"Tests/Broken/BadFloat", "BadFloat.json): floats._Glossiness: expected a number"},
        {"Tests/Broken/UnknownKey", "UnknownKey.json): unknown key \"colours\""},
        {"Tests/Broken/MissingTexture",
         "MissingTexture.json): textures._MainTex: asset \"Tests/Textures/Nowhere\" not found"},
    };
    for (const auto& c : cases) {
        // Clears earlier errors so that a case cannot pass on a message left by the one before it.
        h.clearLogs();
        EXPECT_EQ(Assets::load<Material>(c.material), nullptr) << c.material;
        EXPECT_TRUE(h.logged(LogKind::Error, c.logged)) << c.material;
    }
    // Relies on the logs of the last table row, MissingTexture, still being there: the texture
    // reports its own failure besides the material's. Keep that row last, or this check loses its
    // message.
    EXPECT_TRUE(h.logged(LogKind::Error, "Texture 'Tests/Textures/Nowhere' not found: no file"));

    h.clearLogs();
    EXPECT_EQ(Assets::load<Texture2D>("Tests/Broken/Truncated"), nullptr);
    EXPECT_TRUE(h.logged(LogKind::Error, "Texture 'Tests/Broken/Truncated' ("));
    // Checked apart from the start of the message, since the text between the two fragments is not
    // part of the expectation.
    EXPECT_TRUE(h.logged(LogKind::Error, "Truncated.png): PNG does not decode"));
    // The decoder returns its reason in the result, so this check reads the error directly and not
    // from the log.
    EXPECT_EQ(engine::PngDecoder::decode("GIF89a", "x").error(), "not a PNG file");

    h.clearLogs();
    // One name has the right prefix but no such shape, the other a real shape without the prefix;
    // both have to fail.
    EXPECT_EQ(Assets::load<Mesh>("Primitives/Teapot"), nullptr);
    EXPECT_EQ(Assets::load<Mesh>("Cube"), nullptr) << "primitives live under Primitives/";
    EXPECT_TRUE(h.logged(LogKind::Error, "Mesh 'Primitives/Teapot' not found"));
    EXPECT_TRUE(h.logged(LogKind::Error, "Mesh 'Cube' not found"));
}

TEST_F(RenderContentTest, ATemplateNamingABadAssetDoesNotLoadAndSaysWhere) {
    EXPECT_EQ(Templates::instantiate("Tests/Broken/TeapotMesh"), nullptr);
    // The message leads from the object's path through the component to the field, so an author
    // can find the bad entry in a nested template.
    EXPECT_TRUE(h.logged(LogKind::Error,
                         "object 'TeapotMesh/Body', component 'MeshFilter': mesh: asset "
                         "\"Primitives/Teapot\" not found"));
    EXPECT_EQ(Templates::instantiate("Tests/Broken/BadMaterialCube"), nullptr);
    // The material file exists but has a bad value, so loading gives null and the template reports
    // it as not found. The index counts list entries from zero.
    EXPECT_TRUE(h.logged(LogKind::Error,
                         "component 'MeshRenderer': sharedMaterials[0]: asset "
                         "\"Tests/Broken/BadFloat\" not found"));
    // Checked after both failures, so neither may leave a half-built object behind in the scene.
    EXPECT_TRUE(h.scene().rootObjects().empty()) << "nothing is made";
}

TEST_F(RenderContentTest, AValueThatDoesNotFitNamesTheField) {
    struct Case {
        const char* type;
        const char* field;
        const char* value;
        const char* reason;
    };
    // The values are JSON text, so a string needs its own quotes inside the raw literal, while 5
    // and 1 are numbers. In the positions row the fault is in the second point, which is index 1.
    const Case cases[] = {
        {"Light", "type", R"("Laser")", R"(type: "Laser" is not one of "Directional", "Point", "Spot")"},
        {"Light", "range", R"("far")", "range: expected a number"},
        {"Camera", "rect", "5", "rect: expected an object"},
        {"Camera", "clearFlags", "1", R"(clearFlags: expected one of "Skybox", "SolidColor", "Depth", "Nothing")"},
        {"LineRenderer", "positions", R"([{"x":1},{"y":"up"}])", "positions[1].y: expected a number"},
        {"MeshRenderer", "sharedMaterials", R"({"asset":"Tests/Materials/Checker"})",
         "sharedMaterials: expected an array"},
        {"MeshFilter", "mesh", R"("Primitives/Cube")", R"(mesh: expected an asset {"asset": name} or null)"},
    };
    for (const auto& c : cases) {
        const auto* type = engine::resources::ComponentTypes::find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        // Each row gets a new component made straight from its type, without a game object or a
        // template file.
        auto component = type->create();
        auto status = type->fields->set(*component, c.field, Json::parse(c.value));
        // The set has to be refused before error() is read, so this check ends the test if a value
        // is accepted.
        ASSERT_FALSE(status) << c.type << "." << c.field;
        // Compares the whole reason, unlike the log checks above, so a change in wording shows up
        // here.
        EXPECT_EQ(status.error(), c.reason);
    }
}

}  // namespace
