/*
 * Checks how materials store named values and how renderers share or copy them. A material keeps
 * colours, numbers, vectors, textures and keywords by name, and copying one gives an independent
 * asset. A renderer starts out pointing at a shared material and swaps in its own copy when
 * material() or materials() is called, so later edits through it leave other renderers alone.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector4;

TEST(Material, KeepsNamedParametersAndKeywords) {
    Material m("Custom/Selection");
    EXPECT_EQ(m.shaderName(), "Custom/Selection");
    EXPECT_EQ(m.getColor("_Color"), Color::clear()) << "unset reads zero";
    EXPECT_EQ(m.getFloat("_Cutoff"), 0.0f);
    EXPECT_EQ(m.mainTexture(), nullptr);
    // The reads above returned defaults without creating an entry, so the property still counts as
    // absent.
    EXPECT_FALSE(m.hasProperty("_Cutoff"));

    // The overload without a name writes _Color, just as setMainTexture writes _MainTex; the named
    // getters below read both back.
    m.setColor({1, 0.5f, 0, 1});
    m.setColor("_Tint", Color::red());
    m.setFloat("_CutofColor", 1.0f);
    m.setVector("_Offset", {1, 2, 3, 4});
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    m.setMainTexture(texture);
    EXPECT_EQ(m.getColor("_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m.color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m.getColor("_Tint"), Color::red());
    EXPECT_EQ(m.getFloat("_CutofColor"), 1.0f);
    EXPECT_EQ(m.getVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.getTexture("_MainTex"), texture);
    for (const char* name : {"_Color", "_Tint", "_CutofColor", "_Offset", "_MainTex"}) EXPECT_TRUE(m.hasProperty(name));

    EXPECT_FALSE(m.isKeywordEnabled("CHROMA"));
    m.enableKeyword("CHROMA");
    EXPECT_TRUE(m.isKeywordEnabled("CHROMA"));
    m.disableKeyword("CHROMA");
    // Disabling a keyword that was not enabled is allowed and changes nothing.
    m.disableKeyword("NEVER_ON");
    EXPECT_FALSE(m.isKeywordEnabled("CHROMA"));
    EXPECT_EQ(m.renderQueue(), Material::kGeometryQueue);
}

TEST(Material, ACopyIsANewMaterialWithTheSameValues) {
    Material original("Standard");
    original.setName("Lamp");
    original.setFloat("_Cutoff", 0.25f);
    original.enableKeyword("GLOW");
    original.setRenderQueue(3000);
    Material copy(original);
    EXPECT_NE(copy.assetId(), original.assetId());
    EXPECT_EQ(copy.name(), "Lamp");
    EXPECT_EQ(copy.getFloat("_Cutoff"), 0.25f);
    EXPECT_TRUE(copy.isKeywordEnabled("GLOW"));
    EXPECT_EQ(copy.renderQueue(), 3000);
    // Writing to the copy must not reach the original, which keeps its 0.25.
    copy.setFloat("_Cutoff", 0.75f);
    EXPECT_EQ(original.getFloat("_Cutoff"), 0.25f);

    Material highlight("Custom/Selection");
    // copyPropertiesFrom takes over the values but keeps the target's shader. The revision must
    // grow with it, so code comparing revisions can notice the change.
    std::uint64_t before = highlight.revision();
    highlight.copyPropertiesFrom(original);
    EXPECT_EQ(highlight.shaderName(), "Custom/Selection");
    EXPECT_EQ(highlight.getFloat("_Cutoff"), 0.25f);
    EXPECT_GT(highlight.revision(), before);
}

TEST(RendererMaterials, OwnCopyLeavesTheSharedMaterialAlone) {
    engine::testing::Harness h;
    auto shared = std::make_shared<Material>("Standard");
    shared->setName("Cube");
    shared->setFloat("_Cutoff", 0.0f);
    MeshRenderer& a = h.createObject("a").addComponent<MeshRenderer>();
    MeshRenderer& b = h.createObject("b").addComponent<MeshRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);

    // The first call copies the shared material, adds " (Instance)" to the name and puts the copy
    // in the renderer's slot. Later calls return that same copy, and sharedMaterial() then returns
    // it too.
    std::shared_ptr<Material> own = a.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Cube (Instance)");
    own->setFloat("_Cutoff", 0.9f);
    EXPECT_EQ(shared->getFloat("_Cutoff"), 0.0f);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material(), own) << "made once";
    EXPECT_EQ(a.sharedMaterial(), own) << "the copy is what the renderer draws with";

    a.setSharedMaterial(shared);
    // own still holds the first copy alive, so a new copy cannot land at the same address and pass
    // for the old one.
    EXPECT_NE(a.material(), own) << "a newly set material gets a fresh copy";

    auto second = std::make_shared<Material>("Standard");
    b.setSharedMaterials({shared, second});
    // With several slots, materials() replaces each shared material by a copy of its own.
    const auto& copies = b.materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], second);

    MeshRenderer& bare = h.createObject("bare").addComponent<MeshRenderer>();
    // With no material set there is nothing to copy, so the result is null and no default is made
    // up.
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
}

}  // namespace
