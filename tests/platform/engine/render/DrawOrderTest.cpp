/*
 * Checks what covers what, first on a DrawList alone and then in drawn pixels. Items sort by layer
 * value, then by order, then farther before nearer, and ties keep the order they were added in.
 * What is drawn later lies on top, so the last item in a sorted list is the topmost. The layer
 * list is static state shared by the whole process, set through SortingLayer::Configure.
 */
#include <gtest/gtest.h>

#include "../../lang/ExpectThrowMessage.h"
#include "RenderFixture.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

std::vector<int> Sources(const DrawList& list) {
    std::vector<int> out;
    for (const DrawItem& i : list.Items()) out.push_back(i.source);
    return out;
}

// Adds the same quad each time, so only the key can decide its place; source is the label the test
// reads back.
void AddAt(DrawList& list, SortKey key, int source) {
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(key, nullptr, corners, {0, 0, 1, 1}, {255, 255, 255, 255}, {}, source);
}

TEST(DrawList, SortsByLayerThenOrderThenFartherFirstThenArrival) {
    DrawList list;
    AddAt(list, {1, 0, 0.0f}, 1);
    AddAt(list, {0, 5, 0.0f}, 2);
    AddAt(list, {0, 5, 3.0f}, 3);
    AddAt(list, {0, -1, 0.0f}, 4);
    AddAt(list, {0, 5, 3.0f}, 5);
    AddAt(list, {-2, 9, 0.0f}, 6);
    list.Sort();
    // 6 leads through its layer -2 despite order 9, and 4 follows with order -1. Of the three
    // items at order 5, those at depth 3 come before the one at 0, and 3 stays before 5 because it
    // was added first. Layer 1 puts source 1 last.
    EXPECT_EQ(Sources(list), (std::vector<int>{6, 4, 3, 5, 2, 1}));
}

TEST(DrawList, GeometryThatDoesNotFitIsRefused) {
    DrawList list;
    DrawVertex v[3];
    // Three vertices allow the indices 0 to 2, so 3 is the first one outside. The other array has
    // valid indices but four of them.
    const uint32_t outside[3] = {0, 1, 3};
    const uint32_t notTriangles[4] = {0, 1, 2, 0};
    ExpectThrowMessage<lang::ArgumentException>([&] { list.AddTriangles({}, nullptr, v, outside); },
                                                "DrawList::AddTriangles: an index is outside the vertices. "
                                                "(Parameter 'indices')");
    ExpectThrowMessage<lang::ArgumentException>(
        [&] { list.AddTriangles({}, nullptr, v, notTriangles); },
        "DrawList::AddTriangles: the index count must be a multiple of 3. "
        "(Parameter 'indices')");
    // A refused call leaves nothing behind, not even the triangles that would have fitted.
    EXPECT_TRUE(list.Empty());
}

TEST(SortingLayer, ValuesFollowTheListIdsStayPut) {
    SortingLayer::Configure({"Back", "Default", "Front"});
    // The id of "Default" is 0 although its value here is 1: the value is the place in the list,
    // the id is not.
    EXPECT_EQ(SortingLayer::NameToId("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
    EXPECT_EQ(SortingLayer::IdToName(SortingLayer::NameToId("Front")), "Front");
    // Without "Default" in the list it goes first.
    SortingLayer::Configure({"UI"});
    EXPECT_EQ(SortingLayer::Names(), (std::vector<std::string>{"Default", "UI"}));
    ExpectThrowMessage<lang::ArgumentException>(
        [] {
            SortingLayer::Configure({"A", "A"});
        },
        "SortingLayer::Configure: the layer 'A' is listed twice. "
        "(Parameter 'names')");
    // The layers outlive the test, so a plain list is put back.
    SortingLayer::Configure({"Default"});
}

class DrawOrder : public ::testing::Test, protected RenderFixture {
  protected:
    DrawOrder() { MakeCamera(); }
};

// The red sprite is made first, so creation order alone would leave blue on top; only the layer
// can bring red forward.
TEST_F(DrawOrder, LaterLayerCoversEarlierWhateverTheCreationOrder) {
    auto* front = MakeSprite("Front", Solid(kRed), {0, 0, 0}, "Foreground");
    auto* back = MakeSprite("Back", Solid(kBlue), {0, 0, 0}, "Background");
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    front->SetSortingLayerName("Background");
    back->SetSortingLayerName("Foreground");
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBlue));
}

TEST_F(DrawOrder, OrderInLayerThenNearerToTheCameraOnTop) {
    struct Case {
        const char* what;
        int orderA, orderB;
        float zA, zB;
        Color32 expected;
    };
    const Case cases[] = {
        {"higher order on top", 2, 1, 0.0f, 0.0f, kRed},
        {"order beats depth", 1, 2, -5.0f, 5.0f, kBlue},
        {"nearer on top at equal order", 0, 0, 4.0f, 1.0f, kBlue},
        {"the later one on top when all is equal", 0, 0, 0.0f, 0.0f, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = MakeSprite("A", Solid(kRed), {0, 0, c.zA}, "Default", c.orderA);
        auto* b = MakeSprite("B", Solid(kBlue), {0, 0, c.zB}, "Default", c.orderB);
        Draw();
        EXPECT_TRUE(Near(PixelAt(0, 0), c.expected));
        Object::Destroy(a->GetGameObject());
        Object::Destroy(b->GetGameObject());
        // Runs a frame after the Destroy calls, so that this case's sprites are gone before the
        // next case draws.
        StepFrame();
    }
}

// Order 99 does not lift the lost sprite out of Default: it covers Background but stays under
// Foreground. The red sprite is small, so green still shows at x = 0.8. Two draws must give one
// log entry.
TEST_F(DrawOrder, UnknownLayerDrawsInDefaultAndIsReportedOnce) {
    lang::LogCapture log;
    MakeSprite("Under", Solid(kBlue), {0, 0, 0}, "Background");
    MakeSprite("Lost", Solid(kGreen), {0, 0, 0}, "Nowhere", 99);
    MakeSprite("Over", Solid(kRed, 10, 10), {0, 0, 0}, "Foreground");
    Draw();
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(0.8f, 0), kGreen));
    EXPECT_EQ(log.Count("SortingLayer: no layer named 'Nowhere'; drawn in Default."), 1u);
}

TEST_F(DrawOrder, DisabledAndInactiveRenderersDrawNothing) {
    auto* r = MakeSprite("S", Solid(kRed), {0, 0, 0});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    r->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
    // Enabled again first, so the next check depends on the object's active flag alone.
    r->SetEnabled(true);
    r->GetGameObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
    r->GetGameObject()->SetActive(true);
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
}

}  // namespace
