// The layouter divides its span among fixed, relative and flexible cells; each cell centres itself on its
// slot and hands the slot to its handlers, nested layouters included.

#include <cmath>
#include <vector>

#include "legacy_ui/Registration.h"
#include "legacy_ui/layout/ColliderResizer.h"
#include "legacy_ui/layout/GUICellColliderSetter.h"
#include "legacy_ui/tweens/TweenGUICellSize.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/legacy_ui/layout/LayoutTesting.h"

namespace legacy_ui {
namespace {

using engine::GameObject;
using engine::Rect;
using testing::FakeBoxCollider;
using testing::LayoutTest;
using testing::RecordingHandler;

// Builds layouters from lists of cells, gives them a span through SetOccupiedPixels and reads back
// the slot and position that each cell received. A slot runs from the layouter's origin along its
// axis and is centred on zero across it. UpdateLayout repeats the placement over the span already
// held, so the tests call it after changing a size, while ResetLayouter drops both the span and
// the collected cells. The later tests follow a slot onwards into handlers: a nested layouter,
// colliders and a recorder. The last one checks the type registry and needs no engine.
struct CellSetup {
    GUILayoutCellType type;
    float size;
};

// One layout and its expected result. The extents and centres run parallel to the cells, one entry
// for each, and are measured along the axis; a centre is the distance from the layouter's origin.
struct SpanCase {
    const char* name;
    GUILayouterType axis;
    bool inversed;
    float span;
    std::vector<CellSetup> cells;
    std::vector<float> extents;
    std::vector<float> centres;
};

// Over a span of 1000 the fixed cell takes 100 and the relative one 0.2 * 1000 = 200. The
// remaining 700 is shared by weight, 1 to 3, giving 175 and 525. The third slot therefore starts
// at 300 and has its centre at 300 + 87.5 = 387.5.
const std::vector<CellSetup> kMixed = {{GUILayoutCellType::FixedSize, 100.0f},
                                       {GUILayoutCellType::RelativeFixedSize, 0.2f},
                                       {GUILayoutCellType::Flexible, 1.0f},
                                       {GUILayoutCellType::Flexible, 3.0f}};
const std::vector<CellSetup> kThirds = {{GUILayoutCellType::Flexible, 1.0f},
                                        {GUILayoutCellType::Flexible, 1.0f},
                                        {GUILayoutCellType::Flexible, 1.0f}};

class LayouterSpanTest : public LayoutTest, public ::testing::WithParamInterface<SpanCase> {};

// One body serves both axes: each check picks height and y for a vertical layouter, width and x
// for a horizontal one, and then the opposite pair for the direction across.
TEST_P(LayouterSpanTest, CellsTakeTheirExtentsAndCentreOnTheirSlots) {
    const SpanCase& c = GetParam();
    GUILayouter* layouter = MakeLayouter(c.axis, "Column", c.inversed);
    std::vector<GUILayoutCell*> cells;
    // Creation order is hierarchy order, which is what lets index i address the same cell in the
    // expected lists.
    for (const CellSetup& setup : c.cells) cells.push_back(AddCell(layouter, setup.type, setup.size));
    const bool vertical = c.axis == GUILayouterType::Vertical;
    const float across = 300.0f;
    layouter->SetOccupiedPixels(vertical ? Rect(0, 0, across, c.span) : Rect(0, 0, c.span, across));

    // Stops the test on a wrong count, as the loop below would otherwise compare cells that were
    // never placed.
    ASSERT_EQ(layouter->Cells().size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& slot = cells[i]->ReceivedRect();
        EXPECT_EQ(cells[i]->ReceivedType(), c.axis);
        EXPECT_NEAR(vertical ? slot.height : slot.width, c.extents[i], 1e-3f);
        EXPECT_NEAR(vertical ? slot.width : slot.height, across, 1e-3f);
        EXPECT_NEAR(vertical ? slot.Center().y : slot.Center().x, c.centres[i], 1e-3f);
        // Across the axis the slot is centred on the layouter's origin, so a width of 300 runs
        // from -150 to 150.
        EXPECT_NEAR(vertical ? slot.Center().x : slot.Center().y, 0.0f, 1e-3f);
        const engine::Vector3 position = cells[i]->GetTransform()->LocalPosition();
        EXPECT_NEAR(vertical ? position.y : position.x, c.centres[i], 1e-3f);
        EXPECT_EQ(vertical ? position.x : position.y, 0.0f);  // the other axis is left alone
    }
}

// An inversed layouter counts its slots from the far end of the span, so each centre is mirrored:
// 1000 - 50 = 950 and 1000 - 387.5 = 612.5. The extents stay the same.
INSTANTIATE_TEST_SUITE_P(
    Spans, LayouterSpanTest,
    ::testing::Values(
        SpanCase{"VerticalMixed",
                 GUILayouterType::Vertical,
                 false,
                 1000.0f,
                 kMixed,
                 {100, 200, 175, 525},
                 {50, 200, 387.5f, 737.5f}},
        SpanCase{"VerticalMixedInversed",
                 GUILayouterType::Vertical,
                 true,
                 1000.0f,
                 kMixed,
                 {100, 200, 175, 525},
                 {950, 800, 612.5f, 262.5f}},
        SpanCase{"HorizontalMixed",
                 GUILayouterType::Horizontal,
                 false,
                 1000.0f,
                 kMixed,
                 {100, 200, 175, 525},
                 {50, 200, 387.5f, 737.5f}},
        // Slots advance by whole pixels (33) while each keeps its fractional extent.
        SpanCase{"ThirdsAdvanceInWholePixels",
                 GUILayouterType::Horizontal,
                 false,
                 100.0f,
                 kThirds,
                 {100.0f / 3, 100.0f / 3, 100.0f / 3},
                 {50.0f / 3, 33 + 50.0f / 3, 66 + 50.0f / 3}},
        // The span is truncated first; a relative cell takes its fraction of the whole-pixel span.
        SpanCase{"FractionalSpanIsTruncated",
                 GUILayouterType::Vertical,
                 false,
                 200.9f,
                 {{GUILayoutCellType::RelativeFixedSize, 0.5f}, {GUILayoutCellType::Flexible, 2.0f}},
                 {100, 100},
                 {50, 150}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

// Zero total weight must not lead to a division by zero. With 100 and 50 fixed in a span of 500,
// 350 pixels are left that no cell can take, and this is reported. With 500 and 50 fixed the span
// is already used up, so there is nothing to report.
TEST_F(LayoutTest, FlexibleCellsWithoutWeightGetNoExtentAndTheLayoutReportsIt) {
    struct Case {
        const char* name;
        float fixed;
        bool reported;
    };
    for (const Case& c :
         {Case{"free pixels left", 100.0f, true}, Case{"nothing left to share", 500.0f, false}}) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts its own messages only.
        lang::LogCapture log;
        GUILayouter* layouter = MakeLayouter(GUILayouterType::Vertical, "Weightless");
        AddCell(layouter, GUILayoutCellType::FixedSize, c.fixed);
        GUILayoutCell* a = AddCell(layouter, GUILayoutCellType::Flexible, 0.0f);
        GUILayoutCell* b = AddCell(layouter, GUILayoutCellType::Flexible, 0.0f);
        GUILayoutCell* after = AddCell(layouter, GUILayoutCellType::FixedSize, 50.0f);
        layouter->SetOccupiedPixels(Rect(0, 0, 100, 500));

        for (GUILayoutCell* cell : {a, b}) {
            EXPECT_EQ(cell->ReceivedRect().height, 0.0f);
            // Catches an infinite or undefined share, which would spread from the extent into the
            // position.
            EXPECT_TRUE(std::isfinite(cell->GetTransform()->LocalPosition().y));
        }
        // The empty cells use no room, so the last cell starts right after the first: 100 + 25 =
        // 125 in the first case.
        EXPECT_EQ(after->GetTransform()->LocalPosition().y, c.fixed + 25.0f);
        EXPECT_EQ(log.Count("Weightless: Weights for flexible cells is 0!"), c.reported ? 1u : 0u);
        engine::Object::DestroyImmediate(layouter->GetGameObject());
    }
}

// On a high-density display a fixed size counts double: 40 becomes 80. The relative cell still
// takes 0.1 * 1000 = 100 and the flexible weight stays 2, because neither is a pixel size.
TEST_F(LayoutTest, FixedCellsDoubleOnAHighDensityDisplayUnlessSetAsFixedValues) {
    // The source outlives this object unless it is cleared, which the fixture's destructor does.
    ToolkitDisplay::SetRetinaSource([] { return true; });
    GUILayouter* layouter = MakeLayouter(GUILayouterType::Horizontal);
    GUILayoutCell* cell = AddCell(layouter, GUILayoutCellType::FixedSize, 40.0f);
    GUILayoutCell* relative = AddCell(layouter, GUILayoutCellType::RelativeFixedSize, 0.1f);
    GUILayoutCell* flexible = AddCell(layouter, GUILayoutCellType::Flexible, 2.0f);
    layouter->SetOccupiedPixels(Rect(0, 0, 1000, 100));
    EXPECT_EQ(cell->ReceivedRect().width, 80.0f);
    // Only fixed cells follow the density.
    EXPECT_EQ(relative->ReceivedRect().width, 100.0f);
    EXPECT_EQ(flexible->SizeValue(), 2.0f);

    // This setter takes its value as final pixels, so 40 stays 40 even at high density, whereas
    // SetSizeValue below brings the doubling back.
    cell->SetFixedSizeValue(40.0f);
    layouter->UpdateLayout();
    EXPECT_EQ(cell->ReceivedRect().width, 40.0f);

    cell->SetSizeValue(40.0f);
    layouter->UpdateLayout();
    EXPECT_EQ(cell->ReceivedRect().width, 80.0f);
}

// The handler list names one good object twice, a destroyed one and one without a handler. The
// duplicate must collapse into a single handler, and the other two each log a message, yet the
// cell's name gets its suffix only once.
TEST_F(LayoutTest, CellsHandTheirSlotToEachHandlerOnceAndNameMissingHandlersOnce) {
    lang::LogCapture log;
    GUILayouter* layouter = MakeLayouter(GUILayouterType::Vertical);
    auto* handlerObject = GameObject::Create("Label");
    auto* handler = handlerObject->AddComponent<RecordingHandler>();
    // Held through a Ref because the object is destroyed before the cell gets to look at it.
    engine::Ref<GameObject> gone = GameObject::Create("Gone");
    auto* plain = GameObject::Create("Plain");
    engine::Object::DestroyImmediate(gone.Get());

    GameObject* cellObject = GameObject::Create("Row");
    // The handlers are looked up when the cell wakes, so the list must be filled while the object
    // is inactive. AddCell would wake it too early.
    cellObject->SetActive(false);
    cellObject->GetTransform()->SetParent(layouter->GetTransform(), false);
    auto* cell = cellObject->AddComponent<GUILayoutCell>();
    cell->sizeValue = 60.0f;
    cell->cellContentAnchor = AnchorType::Left;
    cell->layoutHandlerObjects = {handlerObject, gone, plain, handlerObject};
    cellObject->SetActive(true);

    EXPECT_EQ(cellObject->Name(), "Row(NOT_FOUND_HANDLERS)");
    // Two messages, one for the destroyed object and one for the plain one. This is counted before
    // the reset below, which leads to a second lookup.
    EXPECT_EQ(log.Count("no handlers found in GUILayoutCell references, gameObject name = Row"), 2u);
    EXPECT_EQ(cell->LayoutHandlers().size(), 1u);

    layouter->SetOccupiedPixels(Rect(0, 0, 200, 600));
    cell->ResetLayoutHandlers();  // found again on the next placement, the name not suffixed twice
    layouter->UpdateLayout();
    EXPECT_EQ(cellObject->Name(), "Row(NOT_FOUND_HANDLERS)");
    EXPECT_EQ(cell->GetTransform()->LocalPosition().y, 30.0f);

    // Two placements, one from SetOccupiedPixels and one from UpdateLayout. Calling the duplicate
    // as well would make four.
    ASSERT_EQ(handler->received.size(), 2u);
    for (const LayoutCellInfo& info : handler->received) {
        EXPECT_EQ(info.type, GUILayouterType::Vertical);
        EXPECT_EQ(info.anchor, AnchorType::Left);
        EXPECT_EQ(info.cellRect, Rect(-100, 0, 200, 60));
    }
}

// The nested layouter is a handler of the row's cell, so placing the root also lays out the nested
// cells. It takes its size from the row's slot, and the anchor chooses which edge of the row its
// origin moves to.
TEST_F(LayoutTest, NestedLayouterTakesItsCellAndMovesByTheCellAnchor) {
    struct Case {
        AnchorType anchor;
        engine::Vector3 position;
    };
    // Offsets are half the row's slot of 400 by 200, measured from the row's centre: 200 sideways
    // or 100 up and down. The depth of 7 is the one set below and must survive the move.
    const Case cases[] = {{AnchorType::Top, {0, 100, 7}},
                          {AnchorType::Bottom, {0, -100, 7}},
                          {AnchorType::Left, {-200, 0, 7}},
                          {AnchorType::Right, {200, 0, 7}},
                          {AnchorType::Center, {0, 0, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        GUILayouter* root = MakeLayouter(GUILayouterType::Vertical, "Root");
        AddCell(root, GUILayoutCellType::FixedSize, 300.0f, "Top");
        GameObject* rowObject = GameObject::Create("Row");
        rowObject->SetActive(false);
        rowObject->GetTransform()->SetParent(root->GetTransform(), false);
        auto* rowCell = rowObject->AddComponent<GUILayoutCell>();
        rowCell->sizeValue = 200.0f;
        rowCell->cellContentAnchor = c.anchor;
        GUILayouter* nested = MakeLayouter(GUILayouterType::Horizontal, "Nested");
        nested->GetTransform()->SetParent(rowObject->GetTransform(), false);
        // The x and y of 5 are there to be overwritten; only z is kept.
        nested->GetTransform()->SetLocalPosition({5, 5, 7});
        GUILayoutCell* left = AddCell(nested, GUILayoutCellType::Flexible, 1.0f);
        GUILayoutCell* right = AddCell(nested, GUILayoutCellType::FixedSize, 100.0f);
        rowCell->layoutHandlerObjects = {nested->GetGameObject()};
        rowObject->SetActive(true);

        root->SetOccupiedPixels(Rect(0, 0, 400, 1000));
        // The row's slot runs from 300 to 500, below which lie the 300 pixels of the first cell,
        // so its centre is 400.
        EXPECT_EQ(rowObject->GetTransform()->LocalPosition().y, 400.0f);
        ASSERT_TRUE(nested->OccupiedPixels().has_value());
        EXPECT_EQ(*nested->OccupiedPixels(), Rect(-200, 300, 400, 200));
        // Nested slots start again from the nested layouter's own origin, not from the -200 of the
        // span it was given. The flexible cell gets 400 - 100 = 300, and the fixed one has its
        // centre at 300 + 50 = 350.
        EXPECT_EQ(left->ReceivedRect(), Rect(0, -100, 300, 200));
        EXPECT_EQ(right->GetTransform()->LocalPosition().x, 350.0f);
        EXPECT_EQ(nested->GetTransform()->LocalPosition(), c.position);
        engine::Object::DestroyImmediate(root->GetGameObject());
    }
}

// The cell list is built once and kept until ResetLayouter. Inactive children count and take up
// room, while cells deeper than direct children do not.
TEST_F(LayoutTest, CellsAreCollectedOnceFromDirectChildrenInHierarchyOrder) {
    GUILayouter* layouter = MakeLayouter(GUILayouterType::Horizontal);
    GUILayoutCell* first = AddCell(layouter, GUILayoutCellType::FixedSize, 10.0f, "First");
    GUILayoutCell* hidden = AddCell(layouter, GUILayoutCellType::FixedSize, 20.0f, "Hidden");
    hidden->GetGameObject()->SetActive(false);
    GUILayoutCell* grandchild = AddCell(layouter, GUILayoutCellType::FixedSize, 30.0f, "Grandchild");
    // Moved before the first SetOccupiedPixels, as a later move would not change the list already
    // collected.
    grandchild->GetTransform()->SetParent(first->GetTransform(), false);
    layouter->SetOccupiedPixels(Rect(0, 0, 100, 10));
    ASSERT_EQ(layouter->Cells().size(), 2u);
    EXPECT_EQ(layouter->Cells()[0], first);
    EXPECT_EQ(layouter->Cells()[1], hidden);
    EXPECT_EQ(hidden->GetTransform()->LocalPosition().x, 20.0f);

    GUILayoutCell* late = AddCell(layouter, GUILayoutCellType::FixedSize, 5.0f, "Late");
    layouter->SetOccupiedPixels(Rect(0, 0, 100, 10));
    EXPECT_EQ(layouter->Cells().size(), 2u);  // not seen until the layouter is reset
    layouter->ResetLayouter();
    EXPECT_FALSE(layouter->OccupiedPixels().has_value());
    layouter->SetOccupiedPixels(Rect(0, 0, 100, 10));
    ASSERT_EQ(layouter->Cells().size(), 3u);
    // The inactive cell still holds its 20 pixels: 10 + 20 + 2.5 = 32.5.
    EXPECT_EQ(late->GetTransform()->LocalPosition().x, 32.5f);

    // A destroyed first cell stops the layout; the others keep their places.
    engine::Object::DestroyImmediate(first->GetGameObject());
    // A new size that would shift this cell's centre if the layout ran, so the unchanged 32.5
    // shows that nothing was placed.
    late->SetFixedSizeValue(50.0f);
    layouter->UpdateLayout();
    EXPECT_EQ(late->GetTransform()->LocalPosition().x, 32.5f);
}

// No call to UpdateLayout follows the tween, so the neighbour can only move if the tween itself
// has the layouter place its cells again.
TEST_F(LayoutTest, TheCellSizeTweenResizesACellAndRelaysItsLayouter) {
    GUILayouter* layouter = MakeLayouter(GUILayouterType::Horizontal);
    GUILayoutCell* grow = AddCell(layouter, GUILayoutCellType::FixedSize, 100.0f);
    GUILayoutCell* next = AddCell(layouter, GUILayoutCellType::FixedSize, 100.0f);
    layouter->SetOccupiedPixels(Rect(0, 0, 1000, 50));

    auto* tween = GameObject::Create("Tween")->AddComponent<TweenGUICellSize>();
    tween->SetTarget(grow);
    // SetTarget finds the layouter from the cell alone. The cast picks the interface the tween
    // refers to, since a layouter has more than one base.
    EXPECT_EQ(tween->targetCellLayouter.Get(), static_cast<ILayouterTarget*>(layouter));
    tween->beginSize = 100.0f;
    tween->endSize = 300.0f;
    tween->duration = 1.0f;
    tween->Play(true);
    // The frames must outlast the duration of one second, because the checks expect the end size
    // exactly.
    StepFrames(70);
    EXPECT_EQ(grow->SizeValue(), 300.0f);
    // The neighbour now starts at 300 instead of 100, which moves its centre from 150 to 350.
    EXPECT_EQ(next->GetTransform()->LocalPosition().x, 350.0f);
}

TEST_F(LayoutTest, ColliderHandlersSizeTheirColliderToTheCell) {
    // Made by hand so that the handlers can be called without a layouter; the slot is 200 wide and
    // 60 high.
    const LayoutCellInfo info{GUILayouterType::Vertical, AnchorType::Center, Rect(-100, 0, 200, 60)};

    lang::LogCapture log;
    auto* bare = GameObject::Create("Bare")->AddComponent<ColliderResizer>();
    bare->RepositionForCell(info);
    EXPECT_EQ(log.Count(ColliderResizer::kColliderNotSetMessage), 1u);

    GameObject* button = GameObject::Create("Button");
    // Neither handler is told which collider to use; both find this one on their own object.
    auto* own = button->AddComponent<FakeBoxCollider>();
    auto* resizer = button->AddComponent<ColliderResizer>();
    resizer->xCoof = 0.5f;
    resizer->yCoof = 2.0f;
    resizer->RepositionForCell(info);
    // Each side has its own factor: 200 * 0.5 = 100 and 60 * 2 = 120. The depth keeps its initial
    // 1.
    EXPECT_EQ(own->size, engine::Vector3(100, 120, 1));

    // Following another cell: its slot, and its offset converted from screen pixels to working units
    // (1080 x 1920 at normal density works as 640 x 1136).
    GUILayouter* layouter = MakeLayouter(GUILayouterType::Horizontal);
    layouter->GetTransform()->SetPosition({100, 50, 0});
    GUILayoutCell* place = AddCell(layouter, GUILayoutCellType::FixedSize, 40.0f);
    layouter->SetOccupiedPixels(Rect(0, 0, 500, 80));
    auto* setter = button->AddComponent<GUICellColliderSetter>();
    setter->sizeMultiplier = 1.5f;
    setter->RepositionForCell(info);
    // One multiplier serves both sides here: 200 * 1.5 = 300 and 60 * 1.5 = 90.
    EXPECT_EQ(own->size, engine::Vector3(300, 90, 1));
    // From here the followed cell's slot of 40 by 80 replaces the one passed in, giving 60 by 120
    // after the multiplier.
    setter->rePositionPlace = place;
    setter->RepositionForCell(info);
    // The cell's centre is 20 along its layouter, which stands at x = 100, so it lies 120 from the
    // button at the origin.
    EXPECT_NEAR(own->center.x, 120.0f * 640.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(own->center.y, 50.0f * 1136.0f / 1920.0f, 1e-3f);
    EXPECT_EQ(own->size, engine::Vector3(60, 120, 1));
}

// The names are plain strings, so renaming a registered type or field breaks this test, not the
// build. It checks that the listed entries exist; an extra field goes unnoticed.
TEST(LayoutRegistrationTest, LayoutPartsAreFoundByNameWithTheirFields) {
    // Has to run first, as the lookups below search what it registers.
    RegisterTypes();
    struct Case {
        const char* fullName;
        std::vector<const char*> fields;
        std::vector<const char*> interfaces;
    };
    const Case cases[] = {
        {"LegacyUI.GUILayoutCell",
         {"type", "layoutHandlerObjects", "sizeValue", "cellContentAnchor"},
         {"LegacyUI.ILayoutCellTarget"}},
        {"LegacyUI.GUILayouter",
         {"type", "rotationType", "isRootLayouter", "isInversed"},
         {"LegacyUI.ILayoutCellHandler", "LegacyUI.ILayouterTarget"}},
        {"LegacyUI.Grid",
         {"arrangement", "maxPerLine", "cellWidth", "cellHeight", "repositionNow", "sorted"},
         {}},
        {"LegacyUI.GUICellColliderSetter",
         {"rePositionPlace", "settedCollider", "sizeMultiplier"},
         {"LegacyUI.ILayoutCellHandler"}},
        {"LegacyUI.ColliderResizer", {"yCoof", "xCoof", "settedCollider"}, {"LegacyUI.ILayoutCellHandler"}},
        {"LegacyUI.GUILayoutUpdater", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        const lang::Type* type = lang::TypeRegistry::Find(c.fullName);
        // Ends the test here, because the checks that follow go through this pointer.
        ASSERT_NE(type, nullptr);
        for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
        for (const char* name : c.interfaces) {
            const lang::Type* target = lang::TypeRegistry::Find(name);
            ASSERT_NE(target, nullptr) << name;
            EXPECT_TRUE(type->IsAssignableTo(*target)) << name;
        }
    }
}

}  // namespace
}  // namespace legacy_ui
