// A root layouter takes the working screen after its first frame and rebuilds at the end of the frame in
// which the device turns; one serving a single rotation shows only in that rotation.

#include "legacy_ui/layout/ScreenDimensions.h"
#include "tests/legacy_ui/layout/LayoutTesting.h"

namespace legacy_ui {
namespace {

using engine::Rect;
using testing::LayoutTest;

class RootLayouterTest : public LayoutTest {
  protected:
    /// A root column of one fixed cell and one flexible cell, not yet started.
    GUILayouter* MakeRoot(GUILayouterRotationType rotation) {
        auto* object = engine::GameObject::Create("Root");
        object->SetActive(false);
        auto* root = object->AddComponent<GUILayouter>();
        root->type = GUILayouterType::Vertical;
        root->isRootLayouter = true;
        root->rotationType = rotation;
        flexible_ = AddCell(root, GUILayoutCellType::Flexible, 1.0f, "Body");
        AddCell(root, GUILayoutCellType::FixedSize, 100.0f, "Footer");
        object->SetActive(true);
        return root;
    }
    GUILayoutCell* flexible_ = nullptr;
};

// 1080 x 1920 at normal density works as 640 x 1136.
const Rect kPortraitSpan(0, 0, 640, 1136);
const Rect kLandscapeSpan(0, 0, 1136, 640);

TEST_F(RootLayouterTest, TakesTheScreenOnItsFirstFrameAndRebuildsAtTheEndOfTheTurningFrame) {
    GUILayouter* root = MakeRoot(GUILayouterRotationType::Both);
    EXPECT_FALSE(root->OccupiedPixels().has_value());
    StepFrame();
    ASSERT_TRUE(root->OccupiedPixels().has_value());
    EXPECT_EQ(*root->OccupiedPixels(), kPortraitSpan);
    EXPECT_EQ(flexible_->ReceivedRect().height, 1036.0f);

    LayoutOrientation::ReportRotation(GUILayouterRotationType::Landscape);
    EXPECT_FALSE(root->OccupiedPixels().has_value());  // cleared now, rebuilt at the end of the frame
    EXPECT_TRUE(root->Cells().empty());
    StepFrame();
    ASSERT_TRUE(root->OccupiedPixels().has_value());
    EXPECT_EQ(*root->OccupiedPixels(), kLandscapeSpan);
    EXPECT_EQ(flexible_->ReceivedRect().height, 540.0f);
    EXPECT_TRUE(root->GetGameObject()->ActiveSelf());
}

TEST_F(RootLayouterTest, ALandscapeRootHidesInPortraitAndShowsLaidOutWhenTheDeviceTurns) {
    GUILayouter* root = MakeRoot(GUILayouterRotationType::Landscape);
    StepFrame();
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(root->OccupiedPixels().has_value());
    EXPECT_EQ(*root->OccupiedPixels(), kLandscapeSpan);  // its own rotation's span, even while hidden

    LayoutOrientation::ReportRotation(GUILayouterRotationType::Landscape);
    EXPECT_TRUE(root->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(root->OccupiedPixels().has_value());
    StepFrame();
    ASSERT_TRUE(root->OccupiedPixels().has_value());
    EXPECT_EQ(flexible_->ReceivedRect().height, 540.0f);

    LayoutOrientation::ReportRotation(GUILayouterRotationType::Portrait);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(root->IsDirty());
    StepFrame();
    EXPECT_FALSE(root->OccupiedPixels().has_value());  // hidden: waits to be shown
}

TEST_F(RootLayouterTest, ADisabledRootRebuildsWhenEnabledAgain) {
    GUILayouter* root = MakeRoot(GUILayouterRotationType::Both);
    StepFrame();
    root->SetEnabled(false);
    LayoutOrientation::ReportRotation(GUILayouterRotationType::Landscape);
    EXPECT_TRUE(root->IsDirty());
    StepFrame();
    EXPECT_FALSE(root->OccupiedPixels().has_value());

    root->SetEnabled(true);
    EXPECT_FALSE(root->IsDirty());
    EXPECT_FALSE(root->OccupiedPixels().has_value());
    StepFrame();
    ASSERT_TRUE(root->OccupiedPixels().has_value());
    EXPECT_EQ(*root->OccupiedPixels(), kLandscapeSpan);
}

TEST_F(RootLayouterTest, OnlyRootsListenAndADestroyedRootStopsListening) {
    GUILayouter* nested = MakeLayouter(GUILayouterType::Horizontal, "Nested");
    AddCell(nested, GUILayoutCellType::FixedSize, 10.0f);
    nested->SetOccupiedPixels(Rect(0, 0, 100, 10));
    GUILayouter* root = MakeRoot(GUILayouterRotationType::Both);
    StepFrame();
    engine::Object::Destroy(root->GetGameObject());
    StepFrame();
    LayoutOrientation::ReportRotation(
        GUILayouterRotationType::Landscape);  // must not reach the destroyed root
    EXPECT_TRUE(nested->OccupiedPixels().has_value());
    EXPECT_EQ(LayoutOrientation::OnDeviceOrientationChanged().Count(), 0u);
}

TEST_F(LayoutTest, TheRotationIsReadOffTheScreenUntilReported) {
    EXPECT_EQ(LayoutOrientation::CurrentRotationType(), GUILayouterRotationType::Portrait);
    engine::ScreenSettings wide;
    wide.width = 1920;
    wide.height = 1080;
    engine::Screen::Configure(wide);
    EXPECT_EQ(LayoutOrientation::CurrentRotationType(), GUILayouterRotationType::Portrait);  // kept once read
    LayoutOrientation::ReportRotation(GUILayouterRotationType::Both);
    EXPECT_EQ(LayoutOrientation::CurrentRotationType(), GUILayouterRotationType::Landscape);
}

}  // namespace
}  // namespace legacy_ui
