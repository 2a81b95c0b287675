// Layout groups place their children: rows and columns with padding, spacing, alignment, control and
// expansion of the children's sizes, layout elements, grids, and a size fitter around a column.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace uitest;

namespace {

class LayoutTest : public ::testing::Test, protected UiFixture {
  protected:
    LayoutTest() {
        canvas = MakeCanvas("Canvas");
        // A 100 x 40 box with its lower-left corner at the canvas centre (screen 50, 100).
        box = MakeRect(canvas, "Box", {0, 0}, {100, 40});
        box->SetPivot({0, 0});
    }
    /// A child with a layout element preferring `preferred` (and `flexible`) along both axes.
    RectTransform* Child(const std::string& name, Vector2 preferred, Vector2 flexible = {-1, -1},
                         Vector2 min = {-1, -1}) {
        RectTransform* r = MakeRect(box, name, {0, 0}, {7, 7});
        auto* e = r->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        return r;
    }
    /// A child's rectangle relative to the box's upper-left corner, y growing down: x, y, width, height.
    Rect Placed(RectTransform* r) {
        Vector3 c[4];
        r->GetWorldCorners(c);
        return {c[1].x - 50.0f, 140.0f - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    Canvas* canvas;
    RectTransform* box;
};

struct RowCase {
    const char* name;
    bool control, expand;
    TextAnchor alignment;
    float spacing;
    RectOffset padding;
    float boxWidth;
    Rect first, second;
};

class RowTable : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTable, PlacesTwoChildren) {
    const RowCase& c = GetParam();
    auto* row = box->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlWidth(c.control);
    row->SetChildControlHeight(c.control);
    row->SetChildForceExpandWidth(c.expand);
    row->SetChildForceExpandHeight(c.expand);
    row->SetChildAlignment(c.alignment);
    row->SetSpacing(c.spacing);
    row->SetPadding(c.padding);
    box->SetSizeDelta({c.boxWidth, 40});
    RectTransform* a = Child("A", {20, 10});
    RectTransform* b = Child("B", {30, 16});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    Rect pa = Placed(a), pb = Placed(b);
    for (auto [got, want, what] : {std::tuple{pa, c.first, "first"}, std::tuple{pb, c.second, "second"}}) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.width, want.width, 1e-3f);
        EXPECT_NEAR(got.height, want.height, 1e-3f);
    }
}

const RowCase kRowCases[] = {
    // Children keep their 7 x 7 and line up from the upper left.
    {"NoControl", false, false, TextAnchor::UpperLeft, 0, {}, 100, {0, 0, 7, 7}, {7, 0, 7, 7}},
    {"Preferred", true, false, TextAnchor::UpperLeft, 0, {}, 100, {0, 0, 20, 10}, {20, 0, 30, 16}},
    {"SpacingAndPadding",
     true,
     false,
     TextAnchor::UpperLeft,
     5,
     {2, 3, 4, 1},
     100,
     {2, 4, 20, 10},
     {27, 4, 30, 16}},
    {"CentredRow", true, false, TextAnchor::MiddleCenter, 0, {}, 100, {25, 15, 20, 10}, {45, 12, 30, 16}},
    {"LowerRight", true, false, TextAnchor::LowerRight, 0, {}, 100, {50, 30, 20, 10}, {70, 24, 30, 16}},
    // The spare 50 goes to both, who are each 1 flexible; across, both fill the height.
    {"ForceExpand", true, true, TextAnchor::UpperLeft, 0, {}, 100, {0, 0, 45, 40}, {45, 0, 55, 40}},
    // Expanded without control: cells grow, children keep their size within them.
    {"ExpandWithoutControl", false, true, TextAnchor::UpperLeft, 0, {}, 100, {0, 0, 7, 7}, {50, 0, 7, 7}},
    // Too narrow: the children squeeze towards their minimum (0).
    {"Squeezed", true, false, TextAnchor::UpperLeft, 0, {}, 25, {0, 0, 10, 10}, {10, 0, 15, 16}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowTable, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ColumnWithFlexibleChildAndIgnoredOne) {
    auto* column = box->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetSpacing(2);
    RectTransform* a = Child("A", {20, 10});
    RectTransform* loose = Child("Loose", {20, 10});
    loose->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    loose->SetAnchoredPosition({3, 3});
    RectTransform* b = Child("B", {30, 6}, {1, 1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(Placed(a).y, 0.0f, 1e-3f);
    EXPECT_NEAR(Placed(a).width, 20.0f, 1e-3f);
    // B takes the 40 - 10 - 2 left over, and the whole width as it is flexible across too.
    EXPECT_NEAR(Placed(b).y, 12.0f, 1e-3f);
    EXPECT_NEAR(Placed(b).height, 28.0f, 1e-3f);
    EXPECT_NEAR(Placed(b).width, 100.0f, 1e-3f);
    EXPECT_NEAR(loose->AnchoredPosition().x, 3.0f, 1e-4f);
}

// The canvas update lays out every frame: a child added later is placed before the next picture.
TEST_F(LayoutTest, EachFrameRunsTheLayout) {
    auto* row = box->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    Child("A", {20, 10});
    RectTransform* b = Child("B", {30, 16});
    StepFrame();
    EXPECT_NEAR(Placed(b).x, 20.0f, 1e-3f);
    Child("C", {5, 5})->GetTransform()->SetAsFirstSibling();
    StepFrame();
    EXPECT_NEAR(Placed(b).x, 25.0f, 1e-3f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    /// x, y of the five children's upper-left corners.
    std::vector<Vector2> expected;
};

class GridTable : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

// 20 x 10 cells, 2 apart, in the 100 x 40 box: four fit across, three down.
TEST_P(GridTable, PlacesFiveCells) {
    const GridCase& c = GetParam();
    auto* grid = box->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({20, 10});
    grid->SetSpacing({2, 2});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect(box, "Cell" + std::to_string(i), {0, 0}, {3, 3}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        Rect p = Placed(cells[i]);
        EXPECT_NEAR(p.width, 20.0f, 1e-3f);
        EXPECT_NEAR(p.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected[i].y, 1e-3f);
    }
}

using G = GridLayoutGroup;
const GridCase kGridCases[] = {
    {"FlexibleRows",
     G::Corner::UpperLeft,
     G::Axis::Horizontal,
     G::Constraint::Flexible,
     2,
     {{0, 0}, {22, 0}, {44, 0}, {66, 0}, {0, 12}}},
    {"TwoColumns",
     G::Corner::UpperLeft,
     G::Axis::Horizontal,
     G::Constraint::FixedColumnCount,
     2,
     {{0, 0}, {22, 0}, {0, 12}, {22, 12}, {0, 24}}},
    {"DownFirst",
     G::Corner::UpperLeft,
     G::Axis::Vertical,
     G::Constraint::Flexible,
     2,
     {{0, 0}, {0, 12}, {0, 24}, {22, 0}, {22, 12}}},
    {"FromLowerRight",
     G::Corner::LowerRight,
     G::Axis::Horizontal,
     G::Constraint::FixedColumnCount,
     2,
     {{22, 24}, {0, 24}, {22, 12}, {0, 12}, {22, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridTable, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A column of texts or images grows its own height to what its children prefer.
TEST_F(LayoutTest, SizeFitterAroundAColumn) {
    auto* column = box->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(4);
    column->SetPadding({0, 0, 3, 3});
    auto* fitter = box->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    Child("A", {20, 10});
    Child("B", {20, 15});
    Child("C", {20, 5});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(box->GetRect().height, 3 + 10 + 4 + 15 + 4 + 5 + 3, 1e-3f);
}

}  // namespace
