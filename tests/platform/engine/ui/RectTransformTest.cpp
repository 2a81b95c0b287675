// Rectangles laid out in a parent: anchors, pivot, offsets, the screen corners under an overlay canvas,
// and how moves of the Transform and a parent's new size carry over.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/SafeArea.h"
#include "platform/lang/Exceptions.h"

using namespace engine;
using namespace uitest;

namespace {

// Places RectTransforms on a 100 x 200 screen and compares their corners, offsets and local values
// with fixed figures. The fixture's constructor makes a canvas and, inside it, a parent spanning x
// 20..80 and y 80..120, and expected positions in the tests are counted from those edges.
// AnchorTable adds a parameter to this fixture, so a single test body runs once per row of
// kAnchorCases. Where the parent's size or a canvas setting changes, a canvas update comes before
// the corners are read.
class RectTransformTest : public ::testing::Test, protected UiFixture {
  protected:
    RectTransformTest() {
        canvas = MakeCanvas("Canvas");
        // A 60 x 40 parent whose lower-left corner is at screen (20, 80).
        parent = MakeRect(canvas, "Parent", {0.0f, 0.0f}, {60.0f, 40.0f});
        parent->SetPivot({0.0f, 0.0f});
        // Counted from the canvas centre at screen (50, 100) to the pivot, here the lower-left
        // corner: 50 - 30 = 20 and 100 - 20 = 80.
        parent->SetAnchoredPosition({-30.0f, -20.0f});
    }
    Canvas* canvas;
    RectTransform* parent;
};

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;  ///< expected screen rectangle
    // Distances of the lower-left and upper-right corners from the matching anchor corners, so a
    // negative offsetMax lies inside the anchors.
    Vector2 offsetMin, offsetMax;
};

class AnchorTable : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, PlacesTheRectangle) {
    const AnchorCase& c = GetParam();
    RectTransform* r = MakeRect(parent, "Child", {0, 0}, {0, 0});
    r->SetAnchorMin(c.anchorMin);
    r->SetAnchorMax(c.anchorMax);
    r->SetPivot(c.pivot);
    // Position and size go in after the anchors and pivot, so the row's own values are what stands
    // when the corners are read.
    r->SetAnchoredPosition(c.anchoredPosition);
    r->SetSizeDelta(c.sizeDelta);
    Vector3 corners[4];
    // Corners run from the lower left by way of the upper left to the upper right, so 0 and 2 span
    // the rectangle.
    r->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.screen.XMin(), 1e-3f);
    EXPECT_NEAR(corners[0].y, c.screen.YMin(), 1e-3f);
    EXPECT_NEAR(corners[2].x, c.screen.XMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, c.screen.YMax(), 1e-3f);
    EXPECT_NEAR(corners[1].x, c.screen.XMin(), 1e-3f);  // upper left
    EXPECT_NEAR(corners[1].y, c.screen.YMax(), 1e-3f);
    EXPECT_NEAR(r->GetRect().width, c.screen.width, 1e-3f);
    // GetRect is measured from the pivot: a width of 10 with a pivot of 0.5 starts at -5.
    EXPECT_NEAR(r->GetRect().x, -c.pivot.x * c.screen.width, 1e-3f);
    EXPECT_NEAR(r->OffsetMin().x, c.offsetMin.x, 1e-3f);
    EXPECT_NEAR(r->OffsetMin().y, c.offsetMin.y, 1e-3f);
    EXPECT_NEAR(r->OffsetMax().x, c.offsetMax.x, 1e-3f);
    EXPECT_NEAR(r->OffsetMax().y, c.offsetMax.y, 1e-3f);
}

// The size is the anchored span plus sizeDelta, and offsetMin is anchoredPosition - pivot *
// sizeDelta. In StretchedWithInsets the width is 60 - 10 = 50, offsetMin.x is 1 + 5 = 6, which
// puts the left edge at 20 + 6 = 26, and offsetMax.x is 6 - 10 = -4.
const AnchorCase kAnchorCases[] = {
    {"CentredPoint",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {10, 6},
     {45, 97, 10, 6},
     {-5, -3},
     {5, 3}},
    {"MovedFromCentre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {4, -2},
     {10, 6},
     {49, 95, 10, 6},
     {-1, -5},
     {9, 1}},
    {"LowerLeftPivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {10, 6},
     {50, 100, 10, 6},
     {0, 0},
     {10, 6}},
    {"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-2, -3}, {10, 6}, {68, 111, 10, 6}, {-12, -9}, {-2, -3}},
    {"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {20, 80, 60, 40}, {0, 0}, {0, 0}},
    {"StretchedWithInsets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {1, -1},
     {-10, -4},
     {26, 81, 50, 36},
     {6, 1},
     {-4, -3}},
    {"BottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 2}, {0, 8}, {20, 82, 60, 8}, {0, 2}, {0, 10}},
    {"RightHalf", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {50, 80, 30, 40}, {0, 0}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnchorTable, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Setting one offset keeps the opposite corner where it was.
TEST_F(RectTransformTest, OffsetsMoveOneCorner) {
    // Centred on its anchor, the child starts with offsets (-10, -5) and (10, 5).
    RectTransform* r = MakeRect(parent, "Child", {0, 0}, {20, 10});
    r->SetOffsetMin({-15, -5});
    EXPECT_NEAR(r->OffsetMax().x, 10.0f, 1e-4f);
    EXPECT_NEAR(r->OffsetMax().y, 5.0f, 1e-4f);
    EXPECT_NEAR(r->SizeDelta().x, 25.0f, 1e-4f);
    r->SetOffsetMax({20, 5});
    EXPECT_NEAR(r->OffsetMin().x, -15.0f, 1e-4f);
    EXPECT_NEAR(r->SizeDelta().x, 35.0f, 1e-4f);
    // The pivot stays halfway between the offsets, so the position has to shift with the size: -15
    // + 35 / 2 = 2.5.
    EXPECT_NEAR(r->AnchoredPosition().x, 2.5f, 1e-4f);
}

// A move of the Transform itself (a tween on the local position) is a move of the anchored position, and
// survives the next layout pass.
// A child made under a scaled parent keeps its own local values: it is laid out in the parent's rectangle.
TEST_F(RectTransformTest, ChildrenAreMadeUnderTheirParentWithTheirOwnLocalValues) {
    parent->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    RectTransform* child = RectTransform::CreateChild(parent, "Child");
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(child->GetGameObject()->Name(), "Child");
    // The scale stays 1 in the parent's space; keeping the world scale instead would have made it
    // 0.5 under the doubled parent.
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_THROW(RectTransform::CreateChild(nullptr, "Orphan"), lang::ArgumentNullException);
}

TEST_F(RectTransformTest, TransformMovesBecomeAnchoredMoves) {
    RectTransform* r = MakeRect(parent, "Child", {3, 4}, {10, 10});
    // The local position is counted from the parent's pivot and the anchored one from the anchor,
    // so they differ; the move is therefore made relative to the value read here.
    Vector3 p = r->GetTransform()->LocalPosition();
    r->GetTransform()->SetLocalPosition({p.x + 5, p.y - 1, p.z});
    EXPECT_NEAR(r->AnchoredPosition().x, 8.0f, 1e-4f);
    EXPECT_NEAR(r->AnchoredPosition().y, 3.0f, 1e-4f);
    // If the anchored position had not taken up the move, laying out again from (3, 4) would pull
    // the child back.
    StepFrame();
    EXPECT_NEAR(r->GetTransform()->LocalPosition().x, p.x + 5, 1e-4f);
}

// A parent that grows carries a child anchored to its upper right along at the next canvas update.
TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
    RectTransform* r = MakeRect(parent, "Child", {0, 0}, {10, 10});
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetPivot({1, 1});
    // The parent's pivot is its lower-left corner, so it grows only up and to the right: its
    // upper-right corner goes from (80, 120) to (100, 130).
    parent->SetSizeDelta({80, 50});
    Canvas::ForceUpdateCanvases();
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 100.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 130.0f, 1e-3f);
}

TEST_F(RectTransformTest, InsetFromParentEdges) {
    RectTransform* r = MakeRect(parent, "Child", {0, 0}, {0, 0});
    // Each call settles one axis and must leave the other alone. Left gives x 20 + 5 = 25 to 37;
    // Top counts down from 120, giving 118 to 111.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 12);
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 2, 7);
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 25.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 37.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 118.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 111.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsToLocalPoints) {
    Vector2 local;
    // The result is relative to the parent's pivot at (20, 80), hence (10, 10). The null camera
    // goes with the overlay canvas, where no camera projects the point.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {30, 90}, nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 10.0f, 1e-3f);
    // One pixel inside the right and top edges, then one pixel beyond the right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent, {79, 119}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent, {81, 100}));
}

// A camera canvas covers the camera's view in front of it: screen points land on it through the camera.
TEST_F(RectTransformTest, CameraCanvasCoversTheView) {
    Camera* camera = MakeCamera();
    Canvas* c = MakeCanvas("CameraCanvas", 0, RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    c->SetPlaneDistance(5);
    // The camera, plane distance and screen size shape the canvas's rectangle, so it is updated
    // before being measured.
    Canvas::ForceUpdateCanvases();
    auto* root = c->GetComponent<RectTransform>();
    EXPECT_NEAR(root->GetRect().width, 100.0f, 1e-3f);
    Vector3 corners[4];
    root->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, -5.0f, 1e-3f);  // 10 pixels a world unit
    EXPECT_NEAR(corners[2].y, 10.0f, 1e-3f);
    EXPECT_NEAR(corners[0].z, -5.0f, 1e-3f);
    RectTransform* child = MakeRect(c, "Child", {10, 20}, {10, 10});
    Vector2 local;
    // The child's centre shows at screen (50 + 10, 100 + 20) = (60, 120), so the point is (2, 3)
    // away in canvas units; in world units that would be only (0.2, 0.3).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {62, 123}, camera, local));
    EXPECT_NEAR(local.x, 2.0f, 1e-3f);
    EXPECT_NEAR(local.y, 3.0f, 1e-3f);
}

TEST_F(RectTransformTest, SafeAreaAnchors) {
    // Starting from the current settings changes the safe area alone and keeps the screen size.
    ScreenSettings s = Screen::Settings();
    s.safeArea = Rect(0, 10, 100, 170);
    Screen::Configure(s);
    RectTransform* r = MakeRect(canvas, "Safe", {0, 0}, {0, 0});
    SafeArea::Fit(r);
    // The safe area ends at 10 + 170 = 180 of 200, leaving 20 above it: 20 / 200 = 0.1. The 10
    // below it doesn't count here, but it does raise the fitted rectangle's lower edge.
    EXPECT_NEAR(SafeArea::TopInsetRatio(), 0.1f, 1e-5f);
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 10.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 180.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 100.0f, 1e-3f);
}

}  // namespace
