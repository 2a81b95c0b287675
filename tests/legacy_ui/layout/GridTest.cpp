// The grid places its children line by line on fixed cells, when it starts and when asked to.

#include <string>
#include <vector>

#include "legacy_ui/layout/Grid.h"
#include "tests/legacy_ui/layout/LayoutTesting.h"

namespace legacy_ui {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::LayoutTest;

// Checks where a grid puts its children: the tests add them, step frames on the fixture's manual
// clock and read back their local positions. Each case pairs an arrangement and a line limit with
// the positions expected of five children. Children are added before the first frame, because that
// is when the grid places them unasked. A separate test covers name order, inactive children and
// the request flag.
struct GridCase {
    const char* name;
    Grid::Arrangement arrangement;
    int maxPerLine;
    std::vector<Vector3> positions;  ///< of children 0..4
};

class GridPlacementTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridPlacementTest, ChildrenFillLinesOfCells) {
    const GridCase& c = GetParam();
    // The cell size stays at its default, and the expected positions rely on that being 200 by
    // 200.
    auto* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.maxPerLine;
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 5; ++i) {
        auto* child = GameObject::Create("Child" + std::to_string(i))->GetTransform();
        grid->Add(child);
        children.push_back(child);
    }
    int ended = 0;
    // Subscribed before the first frame, since the placement made at the start must raise the
    // event, and just once.
    grid->OnRepositionEnded().Add([&ended] { ++ended; });
    StepFrame();  // the grid starts
    EXPECT_EQ(ended, 1);
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i]->LocalPosition(), c.positions[i]);
    }
}

// With a limit of 3, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, hence (200, -200). A
// limit of zero or below never wraps.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, GridPlacementTest,
    ::testing::Values(GridCase{"RowsOfThree",
                               Grid::Arrangement::Horizontal,
                               3,
                               {{0, 0, 0}, {200, 0, 0}, {400, 0, 0}, {0, -200, 0}, {200, -200, 0}}},
                      GridCase{"OneRow",
                               Grid::Arrangement::Horizontal,
                               0,
                               {{0, 0, 0}, {200, 0, 0}, {400, 0, 0}, {600, 0, 0}, {800, 0, 0}}},
                      GridCase{"ColumnsOfTwo",
                               Grid::Arrangement::Vertical,
                               2,
                               {{0, 0, 0}, {0, -200, 0}, {200, 0, 0}, {200, -200, 0}, {400, 0, 0}}},
                      GridCase{"NegativeIsOneColumn",
                               Grid::Arrangement::Vertical,
                               -1,
                               {{0, 0, 0}, {0, -200, 0}, {0, -400, 0}, {0, -600, 0}, {0, -800, 0}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridSortsByNameIncludesInactiveChildrenAndRepositionsWhenAsked) {
    auto* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    grid->cellWidth = 10.0f;
    grid->sorted = true;
    // Kept in creation order despite the sorting: index 0 is b, 1 is C and 2 is a.
    std::vector<engine::Transform*> byName;
    for (const char* name : {"b", "C", "a"}) {
        auto* child = GameObject::Create(name)->GetTransform();
        grid->Add(child);
        byName.push_back(child);
    }
    byName[0]->GetGameObject()->SetActive(false);
    StepFrame();
    // Ordinal order: upper case first.
    EXPECT_EQ(byName[1]->LocalPosition().x, 0.0f);   // C
    EXPECT_EQ(byName[2]->LocalPosition().x, 10.0f);  // a
    EXPECT_EQ(byName[0]->LocalPosition().x, 20.0f);  // b, inactive

    grid->Remove(byName[1]);
    EXPECT_EQ(byName[1]->Parent(), nullptr);
    StepFrame();
    EXPECT_EQ(byName[2]->LocalPosition().x, 10.0f);  // nothing moves until asked
    // The flag is a one-shot request: the next frame places the children and clears it.
    grid->repositionNow = true;
    StepFrame();
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(byName[2]->LocalPosition().x, 0.0f);
    EXPECT_EQ(byName[0]->LocalPosition().x, 10.0f);
}

}  // namespace
}  // namespace legacy_ui
