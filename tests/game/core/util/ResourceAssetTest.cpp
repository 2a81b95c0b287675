/*
 * Exercises two holders that get a resource only when it is asked for: one for an asset, one for a
 * live copy of an object in the scene. Each test puts files into the fixture's asset store, asks
 * the holder and then looks at its public field to see what it kept. A path without a file gives
 * null.
 */
#include <gtest/gtest.h>

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/TextAsset.h"
#include "tests/game/GameFixture.h"

namespace {

using engine::BoxCollider2D;
using engine::TextAsset;
using game::ResourceAsset;
using game::ResourceInstance;

class ResourceAssetTest : public game::testing::GameTest {};

TEST_F(ResourceAssetTest, LoadsOnFirstUseKeepsItAndRetriesWhileMissing) {
    ResourceAsset<TextAsset> notes("Game/Notes");
    EXPECT_EQ(notes.Value(), nullptr);  // nothing there yet
    Assets().Write("Game/Notes.txt", "first");
    const auto loaded = notes.Value();  // the missing result was not kept
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Text(), "first");
    EXPECT_EQ(notes.Value(), loaded);
    notes.Reset();
    // Read through the field, because Value() would load the file again and hide what Reset() did.
    EXPECT_EQ(notes.asset, nullptr);
}

TEST_F(ResourceAssetTest, TheAsynchronousLoadEndsInsideTheCall) {
    Assets().Write("Game/Notes.txt", "early");
    ResourceAsset<TextAsset> notes("Game/Notes");
    notes.LoadValueAsync();
    // Value() would load on demand and so pass even if LoadValueAsync had done nothing. No frame
    // is stepped before this check, so the asset has to be in place when the call returns.
    ASSERT_NE(notes.asset, nullptr);
    EXPECT_EQ(notes.asset->Text(), "early");
    ResourceAsset<TextAsset> missing("Game/Nothing");
    missing.LoadValueAsync();
    EXPECT_EQ(missing.asset, nullptr);
}

TEST_F(ResourceAssetTest, OneLiveCopyUntilItIsDestroyed) {
    Assets().Write("Game/GUI/Panel.json", R"({"$type": "Engine.GameObject", "name": "Panel",
        "components": [{"$type": "Engine.BoxCollider2D"}]})");
    ResourceInstance<BoxCollider2D> panel("Game/GUI/Panel");
    BoxCollider2D* first = panel.Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "Panel(Clone)");
    EXPECT_EQ(first->GetTransform()->Parent(), nullptr);  // at the scene root
    EXPECT_EQ(panel.Instance(), first);
    // Kept as a number before the destruction, since first must not be read afterwards. Ids are
    // compared and not pointers, because a new object may get the address of the old one.
    const int firstId = first->GetGameObject()->GetInstanceID();
    engine::Object::Destroy(first->GetGameObject());
    StepFrame();
    EXPECT_EQ(panel.instance, nullptr);
    BoxCollider2D* second = panel.Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetGameObject()->GetInstanceID(), firstId);

    ResourceInstance<BoxCollider2D> none("Game/GUI/Missing");
    EXPECT_EQ(none.Instance(), nullptr);
}

}  // namespace
