// Sprites made from textures at run time: the generated one-sprite collection (geometry, texture
// coordinates, texel size, material), refusals of bad input, the sprite-from-texture component's anchors,
// rebuilds and clearing, and the image loader's unloading of such a sprite.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"
#include "legacy_ui/textures/TextureHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/sprites/SpriteTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::SpriteTest;

std::shared_ptr<engine::Texture2D> MakeTexture(int w, int h, const std::string& name = "Photo") {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->SetName(name);
    return texture;
}

// The reference does not keep the mesh alive, so fetch it again after a rebuild instead of holding
// it across one.
const engine::Mesh& MeshOf(zindleBaseMesh* sprite) {
    return *sprite->GetComponent<engine::MeshFilter>()->GetSharedMesh();
}

// The anchor is measured from the region's lower left corner, so the quad runs from (-8, -4) to
// (32 - 8, 16 - 4) = (24, 12). Texture coordinates are the region over the texture size: 16 / 64 =
// 0.25 to 48 / 64 = 0.75 across, and 8 / 32 to 24 / 32 upwards. An empty size gives one unit a
// texel.
TEST_F(SpriteTest, CreateFromTextureShowsTheRegionAroundTheAnchor) {
    auto texture = MakeTexture(64, 32);
    engine::GameObject* object =
        zindleSprite::CreateFromTexture(texture, {}, engine::Rect(16, 8, 32, 16), Vector2(8, 4));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Photo");
    auto* sprite = object->GetComponent<zindleSprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteId(), 0);
    ASSERT_NE(sprite->Collection(), nullptr);
    EXPECT_EQ(sprite->Collection()->Count(), 1);
    // The new sprite counts as the one user of its collection.
    EXPECT_EQ(sprite->Collection()->retainCount, 1);

    const engine::Mesh& mesh = MeshOf(sprite);
    ASSERT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.Vertices()[0], Vector3(-8, -4, 0));
    EXPECT_EQ(mesh.Vertices()[3], Vector3(24, 12, 0));
    EXPECT_EQ(mesh.Uv()[0], Vector2(0.25f, 0.25f));
    EXPECT_EQ(mesh.Uv()[3], Vector2(0.75f, 0.75f));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 3, 1, 2, 3, 0}));
    const engine::Bounds untrimmed = sprite->GetUntrimmedBounds();
    EXPECT_EQ(untrimmed.center, Vector3(8, 4, 0));
    EXPECT_EQ(untrimmed.Size(), Vector3(32, 16, 0));
    auto material = sprite->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MainTexture(), texture);
}

// The texel size is twice the half-height over the screen height, 2 * 1 / 4 = 0.5. Eight texels
// then span 4 units, from -2 to 2 around the centre anchor.
TEST_F(SpriteTest, TheCollectionSizeSetsTheTexelSizeAndThePixelPerfectScale) {
    // A camera of half-height 1 on a 4-pixel-high screen: a texel is half a unit.
    const zindleSpriteCollectionSize size{1.0f, 4.0f};
    auto collection = zindleSpriteCollectionGenerator::CreateFromTexture(
        MakeTexture(8, 8), size, engine::Rect(0, 0, 8, 8), Vector2(4, 4));
    ASSERT_NE(collection, nullptr);
    const zindleSpriteDefinition& d = collection->spriteDefinitions[0];
    EXPECT_EQ(d.positions[0], Vector3(-2, -2, 0));
    EXPECT_EQ(d.positions[3], Vector3(2, 2, 0));
    // The product checked next has to stay the inverse of this value: 1 * 2 = 2 = 1 / 0.5. If only
    // one of them changed, pixel-perfect sizing would no longer match the geometry.
    EXPECT_EQ(d.texelSize, Vector2(0.5f, 0.5f));
    // Pixel-perfect sizing multiplies by both: the product is texels per unit.
    EXPECT_FLOAT_EQ(collection->invOrthoSize * collection->halfTargetHeight, 2.0f);
}

// A refusal returns null and logs the reason. The texture is 16 by 8, so the region from 10 with
// width 8 ends at 18, past the edge. NaN needs a check of its own because comparisons with it are
// false. In the last row both sizes are positive and finite, yet 2e-30 / 1e30 is too small for a
// float and becomes 0.
TEST_F(SpriteTest, CreateFromTextureRefusesInputThatMakesNoSprite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        bool texture;
        zindleSpriteCollectionSize size;
        engine::Rect region;
        Vector2 anchor;
        const char* message;
    };
    const Case cases[] = {
        {"no texture", false, {}, {0, 0, 4, 4}, {0, 0}, "no texture"},
        {"zero width", true, {}, {0, 0, 0, 4}, {0, 0}, "the region is empty"},
        {"zero height", true, {}, {0, 0, 4, 0}, {0, 0}, "the region is empty"},
        {"past the right edge", true, {}, {10, 0, 8, 4}, {0, 0}, "not inside the texture"},
        {"below the texture", true, {}, {0, -1, 4, 4}, {0, 0}, "not inside the texture"},
        {"NaN region", true, {}, {nan, 0, 4, 4}, {0, 0}, "not a finite rectangle"},
        {"NaN anchor", true, {}, {0, 0, 4, 4}, {0, nan}, "the anchor is not a finite point"},
        {"zero ortho size", true, {0.0f, 2.0f}, {0, 0, 4, 4}, {0, 0}, "positive orthoSize and targetHeight"},
        {"infinite height", true, {1.0f, inf}, {0, 0, 4, 4}, {0, 0}, "positive orthoSize and targetHeight"},
        {"texel underflows", true, {1e-30f, 1e30f}, {0, 0, 4, 4}, {0, 0}, "gives no texel size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lang::LogCapture log;
        auto texture = c.texture ? MakeTexture(16, 8) : nullptr;
        EXPECT_EQ(zindleSprite::CreateFromTexture(texture, c.size, c.region, c.anchor), nullptr);
        EXPECT_TRUE(log.Contains("Cannot make a sprite of")) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
    }
    // The input has to be checked before an object is made, or a refused call would leave an empty
    // sprite in the scene.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<zindleSprite>().empty());
}

// The anchor names the point of the texture that sits at the object's origin, so for 20 by 10 the
// lower left corner moves by minus that point: the middle gives (-10, -5) and the upper right
// (-20, -10).
TEST_F(SpriteTest, SpriteFromTexturePutsTheOriginAtItsAnchor) {
    struct Case {
        zindleSpriteFromTexture::Anchor anchor;
        Vector3 lowerLeft;
    };
    using A = zindleSpriteFromTexture::Anchor;
    const Case cases[] = {{A::LowerLeft, {0, 0, 0}},
                          {A::LowerRight, {-20, 0, 0}},
                          {A::MiddleCenter, {-10, -5, 0}},
                          {A::UpperCenter, {-10, -10, 0}},
                          {A::UpperRight, {-20, -10, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        // The object is active, so the component wakes inside AddComponent, before its fields can
        // be set. Setting texture and anchor afterwards builds nothing until ForceBuild is called.
        auto* fromTexture =
            engine::GameObject::Create("FromTexture")->AddComponent<zindleSpriteFromTexture>();
        EXPECT_FALSE(fromTexture->HasSpriteCollection());  // woke without a texture: nothing made
        fromTexture->texture = MakeTexture(20, 10);
        fromTexture->anchor = c.anchor;
        fromTexture->ForceBuild();
        ASSERT_TRUE(fromTexture->HasSpriteCollection());
        zindleSprite* sprite = fromTexture->Sprite();
        ASSERT_NE(sprite, nullptr);
        const engine::Mesh& mesh = MeshOf(sprite);
        ASSERT_EQ(mesh.VertexCount(), 4);
        EXPECT_EQ(mesh.Vertices()[0], c.lowerLeft);
        EXPECT_EQ(mesh.Vertices()[3], c.lowerLeft + Vector3(20, 10, 0));
    }
}

// No ForceBuild is needed when the texture is there before the object becomes active. The upper
// right corner at (3, 2) of a 6 by 4 texture shows that the default anchor is the centre.
TEST_F(SpriteTest, SpriteFromTextureBuildsWhenItWakesWithATexture) {
    engine::GameObject* object = engine::GameObject::Create("FromTexture");
    object->SetActive(false);
    auto* fromTexture = object->AddComponent<zindleSpriteFromTexture>();
    fromTexture->texture = MakeTexture(6, 4);
    object->SetActive(true);
    ASSERT_TRUE(fromTexture->HasSpriteCollection());
    EXPECT_EQ(MeshOf(fromTexture->Sprite()).Vertices()[3], Vector3(3, 2, 0));
}

TEST_F(SpriteTest, ClearAndRebuildsLetGoOfTheMadeCollectionAtOnce) {
    auto* fromTexture = engine::GameObject::Create("FromTexture")->AddComponent<zindleSpriteFromTexture>();
    fromTexture->texture = MakeTexture(8, 8);
    fromTexture->ForceBuild();
    // A weak pointer watches the collection without keeping it alive, so it expires only when the
    // component and its sprite have both let go.
    std::weak_ptr<zindleSpriteCollectionData> first = fromTexture->SpriteCollection();
    fromTexture->ForceBuild();
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(fromTexture->HasSpriteCollection());
    zindleSprite* sprite = fromTexture->Sprite();
    // Component and sprite must point to the same new collection; a sprite left on the old one
    // would have kept it alive above.
    EXPECT_EQ(sprite->Collection(), fromTexture->SpriteCollection());
    EXPECT_EQ(fromTexture->GetGameObject()->GetComponents<zindleSprite>().size(),
              1u);  // the sprite is reused

    std::weak_ptr<zindleSpriteCollectionData> second = fromTexture->SpriteCollection();
    // Clear keeps the sprite component but takes its collection, geometry and material away, so
    // the object draws nothing and a later build can use the same sprite.
    fromTexture->Clear();
    EXPECT_FALSE(fromTexture->HasSpriteCollection());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(sprite->Collection(), nullptr);
    EXPECT_EQ(MeshOf(sprite).VertexCount(), 0);
    EXPECT_EQ(sprite->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), nullptr);
}

TEST_F(SpriteTest, UnloadingASpriteFromTextureClearsItAndForgetsItsTexture) {
    auto* fromTexture = engine::GameObject::Create("FromTexture")->AddComponent<zindleSpriteFromTexture>();
    // The inner scope drops the local pointer, which leaves the component and what it builds as
    // the texture's holders. Without it the texture could not expire at the end.
    std::weak_ptr<engine::Texture2D> texture;
    {
        auto made = MakeTexture(8, 8);
        texture = made;
        fromTexture->texture = made;
    }
    fromTexture->ForceBuild();
    ASSERT_FALSE(texture.expired());
    // Clearing the sprite alone would not free the texture, since the component's own field still
    // holds it; unloading has to reset that field too.
    TextureHelper::UnloadTexture(fromTexture);
    EXPECT_FALSE(fromTexture->HasSpriteCollection());
    EXPECT_EQ(fromTexture->texture, nullptr);
    EXPECT_TRUE(texture.expired());  // nothing of the sprite holds it any more
    // A null component is accepted and ignored, so callers can unload without checking first.
    TextureHelper::UnloadTexture(static_cast<zindleSpriteFromTexture*>(nullptr));
}

}  // namespace
}  // namespace legacy_ui
