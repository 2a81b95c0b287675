// Toolkit sprites: the mesh drawn from the shown definition, clamped sprite ids, rebuilds on scale and
// colour, flips, retain counts of collections, layout cells, loading a collection asset, and the fly-to-
// the-face copy.

#include <gtest/gtest.h>

#include <cmath>

#include "legacy_ui/layout/LayoutCellInfo.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/sprites/zindleSlicedSprite.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleSpriteCollectionDataRetainCount.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/sprites/SpriteTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector3;
using testing::MakeCollection;
using testing::SpriteTest;

// Every call puts the sprite on a new object, so two sprites made from one collection are separate
// users of it, which the retain count test relies on.
zindleSprite* MakeSprite(std::shared_ptr<zindleSpriteCollectionData> collection, int id = 0) {
    return zindleSprite::AddComponent(engine::GameObject::Create("Sprite"), std::move(collection), id);
}

// Nothing is checked for null: the sprite must already have a mesh filter with a mesh. Tests keep
// the returned reference across later changes, so a rebuild has to write into the same mesh object
// instead of swapping in another.
const engine::Mesh& MeshOf(zindleSprite* sprite) {
    return *sprite->GetComponent<engine::MeshFilter>()->GetSharedMesh();
}

TEST_F(SpriteTest, TheMeshIsTheShownDefinitionScaledInTheSpritesColour) {
    auto collection = MakeCollection(3);
    zindleSprite* sprite = MakeSprite(collection, 1);
    sprite->SetScale({2, 3, 1});
    sprite->SetColor({1, 0, 0, 0.5f});
    const engine::Mesh& mesh = MeshOf(sprite);
    ASSERT_EQ(mesh.VertexCount(), 4);
    // Half of 11 times scale 2 gives 11, and half of 20 times scale 3 gives 30. The corners run
    // lower left, lower right, upper left, upper right, so vertices 0 and 3 are opposite corners
    // and together pin the whole quad.
    EXPECT_EQ(mesh.Vertices()[0], Vector3(-11, -30, 0));  // sprite 1 is 11 x 20
    EXPECT_EQ(mesh.Vertices()[3], Vector3(11, 30, 0));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 3, 1, 2, 3, 0}));
    // The alpha 0.5 becomes 127.5 of 255 and rounds up to 128. Without premultiplied alpha the red
    // channel stays at its full 255.
    EXPECT_EQ(mesh.Colors32()[2], engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(sprite->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->name, "m1");
    // Layers sort by depth: the bounds sit at -renderLayer x 0.01.
    sprite->renderLayer = 3;
    // The layer is written straight to a field, so the mesh learns of it only through this
    // explicit update. Layer 3 then puts the centre of the bounds at 3 x -0.01 = -0.03.
    sprite->UpdateVertices();
    EXPECT_FLOAT_EQ(mesh.GetBounds().center.z, -0.03f);
}

TEST_F(SpriteTest, PremultipliedCollectionsMultiplyTheColourByItsAlpha) {
    auto collection = MakeCollection(1);
    // Set before the sprite exists, so no build of its mesh can use the plain colour.
    collection->premultipliedAlpha = true;
    zindleSprite* sprite = MakeSprite(collection);
    sprite->SetColor({1, 0.5f, 0, 0.5f});
    // Red is 1 x 0.5 x 255, rounded to 128, and green is 0.5 x 0.5 x 255, about 64. The alpha is
    // not multiplied by itself and stays 128.
    EXPECT_EQ(MeshOf(sprite).Colors32()[0], engine::Color32(128, 64, 0, 128));
}

TEST_F(SpriteTest, SpriteIdsAreClampedIntoTheCollection) {
    struct Case {
        int id;
        int shown;
    };
    // One id past the end, one below zero and one in range: with ten sprites the valid ids are 0
    // to 9, so 99 gives 9 and -3 gives 0.
    for (const Case& c : {Case{99, 9}, Case{-3, 0}, Case{4, 4}}) {
        SCOPED_TRACE(c.id);
        // Starts from id 5, which is none of the expected results, so a call that did nothing
        // would fail every case.
        zindleSprite* sprite = MakeSprite(MakeCollection(10), 5);
        sprite->SetSpriteId(c.id);
        EXPECT_EQ(sprite->SpriteId(), c.shown);
        EXPECT_EQ(sprite->CurrentSprite()->name, "s" + std::to_string(c.shown));
        // Vertex 1 is the lower right corner, at half the sprite's width. Sprite i is 10 + i wide,
        // so id 9 gives 19 / 2 = 9.5, which shows that the mesh was rebuilt and not only the id
        // changed.
        EXPECT_FLOAT_EQ(MeshOf(sprite).Vertices()[1].x, (10.0f + static_cast<float>(c.shown)) / 2);
    }
}

TEST_F(SpriteTest, AnIdOutsideTheCollectionWhenTheSpriteWakesFallsBackToTheFirst) {
    auto* object = engine::GameObject::Create("Authored");
    // While the object is inactive the sprite does not wake, so the fields below can be filled in
    // first, as they would be for an object loaded with its values.
    object->SetActive(false);
    auto* sprite = object->AddComponent<zindleSprite>();
    sprite->collection = MakeCollection(2);
    // Writing the field goes round the clamping in SetSpriteId. That call would turn 7 into 1, the
    // last of two sprites, whereas waking with a bad id falls back to 0.
    sprite->_spriteId = 7;
    object->SetActive(true);
    EXPECT_EQ(sprite->SpriteId(), 0);
    EXPECT_EQ(MeshOf(sprite).VertexCount(), 4);
}

TEST_F(SpriteTest, ScaleWritesRebuildAndRaiseOnceAndNearlyEqualOnesDoNothing) {
    zindleSprite* sprite = MakeSprite(MakeCollection(1));
    int changes = 0;
    // Subscribed after the sprite is made, so the count starts with the first scale write and
    // leaves out the build at creation.
    lang::Subscription s = sprite->SpriteChanged().Subscribe([&](zindleBaseSprite*) { ++changes; });
    sprite->SetScale({2, 2, 1});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MeshOf(sprite).Vertices()[3], Vector3(10, 20, 0));
    // The difference is about 1e-6, which squared is about 1e-12 and so below the limit. The count
    // staying at 1 shows that neither a rebuild nor an event followed.
    sprite->SetScale({2.000001f, 2, 1});  // within 1e-10 squared
    EXPECT_EQ(changes, 1);
    // Colour has a tolerance too: the sprite starts out white, and an alpha lower by a millionth
    // still reads back as white.
    sprite->SetColor({1, 1, 1, 1 - 1e-6f});
    EXPECT_EQ(sprite->GetColor(), engine::Color::white);
}

TEST_F(SpriteTest, FlipsNegateOneAxisOfTheScale) {
    zindleSprite* sprite = MakeSprite(MakeCollection(1));
    sprite->SetScale({2, 3, 1});
    sprite->SetFlipX(true);
    // The flip lives in the sign of the scale, so the size 2 is kept and the other axis is
    // untouched. Code that reads the scale of a flipped sprite must expect negative values.
    EXPECT_EQ(sprite->Scale(), Vector3(-2, 3, 1));
    EXPECT_TRUE(sprite->FlipX());
    // Clearing the flip restores the positive value, so flipping there and back loses nothing.
    sprite->SetFlipX(false);
    EXPECT_EQ(sprite->Scale(), Vector3(2, 3, 1));
    sprite->SetFlipY(true);
    EXPECT_EQ(sprite->Scale(), Vector3(2, -3, 1));
}

TEST_F(SpriteTest, CollectionsCountEachUserOnce) {
    auto first = MakeCollection(2, "First");
    auto second = MakeCollection(2, "Second");
    zindleSprite* a = MakeSprite(first);
    zindleSprite* b = MakeSprite(first);
    EXPECT_EQ(first->retainCount, 2);
    zindleSpriteCollectionDataRetainCount::AddRetain(first.get(), *a);  // a second add from the same user
    EXPECT_EQ(first->retainCount, 2);
    zindleSpriteCollectionDataRetainCount::AddRetain(nullptr, *a);  // an absent collection is ignored
    // Switching collection moves the use from one to the other: the first drops from 2 to 1 and
    // the second rises from 0 to 1. The id 1 is looked up in the new collection.
    b->SetSprite(second, 1);
    EXPECT_EQ(first->retainCount, 1);
    EXPECT_EQ(second->retainCount, 1);
    EXPECT_EQ(b->CurrentSprite()->name, "s1");
    // The immediate form takes effect within the call, so the released use can be checked on the
    // next line without stepping a frame.
    engine::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_EQ(first->retainCount, 0);
}

TEST_F(SpriteTest, NamesTheCollectionLacksAreLoggedAndChangeNothing) {
    // Starts at id 2, so that a failed lookup that reset the sprite to the first one would be
    // noticed.
    zindleSprite* sprite = MakeSprite(MakeCollection(3), 2);
    lang::LogCapture log;
    // A failed lookup by name is reported twice, through the return value and in the log, and the
    // sprite goes on showing what it had.
    EXPECT_FALSE(sprite->SetSprite("missing"));
    EXPECT_TRUE(log.Contains("SetSprite - Sprite not found in collection: missing"));
    EXPECT_EQ(sprite->SpriteId(), 2);
    EXPECT_TRUE(sprite->SetSprite("s1"));
    EXPECT_EQ(sprite->SpriteId(), 1);
    // Creating by name gives no sprite at all when the name is unknown, so callers have to check
    // for null. The log entry names both the sprite and the collection.
    EXPECT_EQ(zindleSprite::AddComponent(engine::GameObject::Create("None"), MakeCollection(1, "Ui"), "nope"),
              nullptr);
    EXPECT_TRUE(log.Contains("Unable to find sprite named nope in sprite collection Ui"));
}

TEST_F(SpriteTest, LayoutCellsStretchOrMoveTheSprite) {
    auto collection = std::make_shared<zindleSpriteCollectionData>();
    collection->spriteDefinitions = {testing::MakeQuad("wide", 40, 10), testing::MakeQuad("box", 50, 20),
                                     testing::MakeQuad("flat", 0, 0)};
    LayoutCellInfo left;
    left.anchor = AnchorType::Left;
    left.cellRect = {0, 0, 100, 30};

    zindleSprite* locked = MakeSprite(collection, 0);
    locked->isLayoutSizeLocked = true;
    locked->GetTransform()->SetLocalPosition({5, 7, 2});
    locked->RepositionForCell(left);
    // The 100 wide cell is centred on the origin, so its left edge is at -50. Half the sprite's
    // width of 40 is added to keep it inside: -50 + 20 = -30. A left anchor moves x only, so y and
    // z stay as they were.
    EXPECT_EQ(locked->GetTransform()->LocalPosition(), Vector3(-30, 7, 2));

    zindleSprite* stretched = MakeSprite(collection, 1);
    stretched->GetTransform()->SetLocalPosition({5, 7, 2});
    stretched->RepositionForCell(left);
    // Without the size lock the sprite fills the cell: 100 / 50 = 2 across and 30 / 20 = 1.5 down.
    // It then has to sit in the middle, so x and y become 0 and only the depth is kept.
    EXPECT_EQ(stretched->Scale(), Vector3(2, 1.5f, 1));
    EXPECT_EQ(stretched->GetTransform()->LocalPosition(), Vector3(0, 0, 2));

    // A sprite of no size keeps scale 1 rather than dividing by zero.
    zindleSprite* flat = MakeSprite(collection, 2);
    flat->RepositionForCell(left);
    EXPECT_EQ(flat->Scale(), Vector3(1, 1, 1));
}

TEST_F(SpriteTest, ReshapingGrowsTheSpriteFromItsLowerLeftCorner) {
    zindleSprite* sprite = MakeSprite(MakeCollection(1));  // 10 x 20 around the centre
    sprite->ReshapeBounds({-2, 0, 0}, {8, 20, 0});
    // The box grows by dMax - dMin on each axis: the width from 10 to 10 + 8 + 2 = 20 and the
    // height from 20 to 40, so both scales double.
    EXPECT_EQ(sprite->Scale(), Vector3(2, 2, 1));
    // The lower left moves by dMin, from (-5, -10) to (-7, -10); the doubled sprite reaches (-10, -20) from
    // its origin, so the origin moves to (3, 10).
    EXPECT_EQ(sprite->GetTransform()->Position(), Vector3(3, 10, 0));
}

TEST_F(SpriteTest, ACollectionAssetLoadsWithItsAtlasAndReportsBadGeometry) {
    Assets().Write("Zindle/Atlas.json", R"({"shape": "box", "width": 8, "height": 4})");
    // The second definition has one position but three indices. Index 0 is valid, so 1 is the
    // first that points outside, and that is the one the log entry names.
    Assets().Write("Zindle/Set.json", R"({
        "$type": "LegacyUI.zindleSpriteCollectionData", "materials": [{"texture": "Zindle/Atlas"}],
        "spriteDefinitions": [
          {"name": "ok", "positions": [[0,0,0],[1,0,0],[0,1,0]], "uvs": [[0,0],[1,0],[0,1]], "indices": [0,1,2],
           "boundsData": [[0.5,0.5,0],[1,1,0]], "untrimmedBoundsData": [[0.5,0.5,0],[1,1,0]]},
          {"name": "broken", "positions": [[0,0,0]], "uvs": [[0,0]], "indices": [0,1,2]}]})");
    auto collection = engine::Resources::Load<zindleSpriteCollectionData>("Zindle/Set");
    ASSERT_NE(collection, nullptr);
    // The capture starts after the load and before the sprite is made, so the entry checked below
    // must come from making the sprite. It concerns 'broken' although the sprite shows 'ok'.
    lang::LogCapture log;
    zindleSprite* sprite = MakeSprite(collection, 0);
    // The asset gives no more than a texture path for its material, so the width 8 read below
    // proves that the path was followed to the atlas written above.
    auto material = sprite->GetComponent<engine::MeshRenderer>()->GetSharedMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->MainTexture(), nullptr);
    EXPECT_EQ(material->MainTexture()->Width(), 8);
    EXPECT_TRUE(log.Contains("sprite 'broken' has index 1 outside its positions"));
    EXPECT_EQ(MeshOf(sprite).VertexCount(), 3);
    sprite->SetSprite("broken");  // drawn as nothing, not handed to the mesh
    EXPECT_EQ(MeshOf(sprite).VertexCount(), 0);
    EXPECT_EQ(sprite->CurrentSprite()->name, "broken");
}

TEST_F(SpriteTest, TheFlyToTheFaceCopyGrowsFadesAndGoes) {
    zindleSprite* sprite = MakeSprite(MakeCollection(1));
    sprite->GetTransform()->SetLocalPosition({3, 4, 0});
    zindleSprite::PlaySpriteToFaceAnimation(sprite);
    auto sprites = engine::Object::FindObjectsOfType<zindleSprite>();
    ASSERT_EQ(sprites.size(), 2u);
    // The search returns both sprites in no order the test relies on, so the copy is whichever one
    // is not the original.
    zindleSprite* copy = sprites[0] == sprite ? sprites[1] : sprites[0];
    // The copy is destroyed during the test, which would leave a plain pointer dangling. The
    // reference reads as null once its object is gone, so it can be checked at the end.
    engine::Ref<engine::GameObject> copyObject(copy->GetGameObject());
    // The copy starts from a fixed place in front and does not take over the original's position
    // (3, 4, 0).
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(0, 0, -5));
    StepFrames(10);  // 1/6 s
    EXPECT_GT(copy->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_LT(copy->GetColor().a, 1.0f);
    // Makes 30 frames in all, half a second, by which time the animation is over and has removed
    // its own object.
    StepFrames(20);
    EXPECT_EQ(copyObject.Get(), nullptr);
    EXPECT_EQ(sprite->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(sprite->GetColor(), engine::Color::white);
    EXPECT_EQ(MeshOf(sprite).Vertices()[3], Vector3(5, 10, 0));  // the copy drew into a mesh of its own
}

// Regression: there was no sliced toolkit sprite, so IZindleSlicedSprite had no real implementer.
TEST_F(SpriteTest, ASlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
    auto collection = std::make_shared<zindleSpriteCollectionData>();
    collection->spriteDefinitions = {testing::MakeQuad("panel", 20, 20)};  // 20 x 20 texels of one unit
    engine::GameObject* object = engine::GameObject::Create("Panel");
    auto* sprite = zindleBaseSprite::AddComponent<zindleSlicedSprite>(object, collection, 0);
    // The dimensions are the full outer size, here in units equal to texels, and the scale plays
    // no part in this test.
    sprite->SetDimensions({100, 40});
    const engine::Mesh& mesh = *object->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    // Four columns by four rows of vertices give 16. They enclose nine cells of two triangles
    // each, so 9 x 6 = 54 indices.
    ASSERT_EQ(mesh.VertexCount(), 16);
    EXPECT_EQ(mesh.Triangles().size(), 54u);
    // Half the sprite on each side without an entry in the border table: 10 texels.
    const std::vector<float> xs = {-50, -40, 40, 50};
    const std::vector<float> ys = {-20, -10, 10, 20};
    // Vertices run row by row from the lower left, so i walks along the bottom row and i * 4
    // climbs the left column.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh.Vertices()[static_cast<size_t>(i)].x, xs[static_cast<size_t>(i)]);
        EXPECT_FLOAT_EQ(mesh.Vertices()[static_cast<size_t>(i * 4)].y, ys[static_cast<size_t>(i)]);
    }
    // Vertex 5 is the inner corner in the second column and second row. A border of 10 texels out
    // of 20 puts it at 0.5 in the texture.
    EXPECT_EQ(mesh.Uv()[5], engine::Vector2(0.5f, 0.5f)) << "the borders take half the texture each way";
    EXPECT_EQ(mesh.Uv()[15], engine::Vector2(1.0f, 1.0f));

    sprite->SetDimensions({10, 40});  // narrower than its borders: they shrink evenly
    // The two borders need 20 but have 10, so each shrinks to 5 and the inner columns meet at -5 +
    // 5 = 0. The middle has no width left, and the columns never cross.
    EXPECT_FLOAT_EQ(mesh.Vertices()[1].x, mesh.Vertices()[2].x);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].x, -5.0f);
    // Both dimensions are whole numbers already, so rounding at factor one must hand them back
    // unchanged.
    SizeHelper::RecalculateSizeSlicedSprite(sprite, SizeFactor::One, RoundFloatEnum::RoundToInteger);
    EXPECT_EQ(sprite->Dimensions(), engine::Vector2(10, 40));
}

}  // namespace
}  // namespace legacy_ui
