/*
 * Exercises five parts of the sprite toolkit: the deferred commit queue, the camera lookup by
 * layer, the world size at a distance, the rounding shift along a transform chain and the slice
 * borders read from an asset. FakeTextMesh and FakeEngineCamera stand in for engine components and
 * expose the one value each test has to control, and MakeMesh and MakeCamera put them on fresh
 * objects. Work that the update manager defers happens only when a test steps a frame, so checks
 * on the queue come after StepFrame. The perspective scale is plain arithmetic and needs no engine
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "legacy_ui/sprites/ZindleCamera.h"
#include "legacy_ui/sprites/ZindlePixelPerfectHelper.h"
#include "legacy_ui/sprites/ZindleRoundShiftExtentions.h"
#include "legacy_ui/sprites/ZindleSliceBorders.h"
#include "legacy_ui/sprites/ZindleUpdateManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tests/framework/FrameworkFixture.h"

namespace legacy_ui {
namespace {

using ToolkitTest = framework::testing::EngineFrameworkTest;

/// A text mesh stand-in: its commit fails until it has a font, and is counted.
class FakeTextMesh : public engine::Behaviour, public IZindleCommit {
  public:
    // Returned by DoCommit as its result, so clearing it makes the mesh stay in the manager's
    // queue.
    bool hasFont = true;
    int commits = 0;
    std::vector<std::string>* journal = nullptr;
    // Counts and journals before the result is known, so a failed attempt leaves a trace just as a
    // successful one does.
    bool DoCommit() override {
        ++commits;
        if (journal) journal->push_back(GetGameObject()->Name());
        return hasFont;
    }
};

FakeTextMesh* MakeMesh(const std::string& name, std::vector<std::string>* journal = nullptr) {
    auto* mesh = engine::GameObject::Create(name)->AddComponent<FakeTextMesh>();
    mesh->journal = journal;
    return mesh;
}

TEST_F(ToolkitTest, UpdateManagerIsMadeOnceOnAHiddenObject) {
    ZindleUpdateManager* manager = ZindleUpdateManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject()->Name(), "@zindleUpdateManager");
    EXPECT_EQ(ZindleUpdateManager::Instance(), manager);
}

TEST_F(ToolkitTest, UpdateManagerUsesOneAlreadyInTheScene) {
    // Added before the first call of Instance() in this test, which must find this component and
    // not make a second manager.
    auto* existing = engine::GameObject::Create("Managers")->AddComponent<ZindleUpdateManager>();
    EXPECT_EQ(ZindleUpdateManager::Instance(), existing);
}

TEST_F(ToolkitTest, FlushCommitsInOrderKeepsFailuresAndDropsDestroyedMeshes) {
    std::vector<std::string> journal;
    FakeTextMesh* first = MakeMesh("first", &journal);
    FakeTextMesh* noFont = MakeMesh("noFont", &journal);
    FakeTextMesh* doomed = MakeMesh("doomed", &journal);
    FakeTextMesh* last = MakeMesh("last", &journal);
    noFont->hasFont = false;
    ZindleUpdateManager* manager = ZindleUpdateManager::Instance();
    for (FakeTextMesh* mesh : {first, noFont, doomed, last}) ZindleUpdateManager::QueueCommit(mesh);
    // Destroyed after queueing but before the flush, so the queue still refers to a dead mesh when
    // the frame runs. The flush must neither commit it, which would journal its name, nor keep it,
    // which would make the queue's size 2.
    engine::Object::DestroyImmediate(doomed->GetGameObject());

    StepFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "noFont", "last"}));
    ASSERT_EQ(manager->textMeshes.size(), 1u);
    EXPECT_EQ(manager->textMeshes[0].Get(), noFont);

    // The next frame retries only what stayed queued: noFont reaches 2 commits, one failed and one
    // successful, while first stays at 1 because success took it off the queue.
    noFont->hasFont = true;
    StepFrame();
    EXPECT_TRUE(manager->textMeshes.empty());
    EXPECT_EQ(noFont->commits, 2);
    EXPECT_EQ(first->commits, 1);
}

/// An engine camera stand-in.
class FakeEngineCamera : public engine::Behaviour, public IZindleEngineCamera {
  public:
    uint32_t mask = 0;
    uint32_t CullingMask() const override { return mask; }
};

ZindleCamera* MakeCamera(const std::string& name, uint32_t mask) {
    auto* object = engine::GameObject::Create(name);
    // Both components sit on one object, so the mask given here decides which layers the returned
    // ZindleCamera is found for.
    object->AddComponent<FakeEngineCamera>()->mask = mask;
    return object->AddComponent<ZindleCamera>();
}

TEST_F(ToolkitTest, CameraForLayerIsTheFirstEnabledCameraDrawingIt) {
    // Layer n is bit n of the mask: ui has 32 and draws only layer 5, world has 33 and draws
    // layers 0 and 5. Both draw layer 5, so that lookup shows which camera wins.
    ZindleCamera* ui = MakeCamera("ui", 1u << 5);
    ZindleCamera* world = MakeCamera("world", (1u << 0) | (1u << 5));
    EXPECT_EQ(ZindleCamera::CameraForLayer(5), ui);
    EXPECT_EQ(ZindleCamera::CameraForLayer(0), world);
    EXPECT_EQ(ZindleCamera::CameraForLayer(3), nullptr);
    // A 32-bit mask has layers 0 to 31. Shifting by -1 or 40 is undefined in C++, so such layers
    // need a range check and give null.
    EXPECT_EQ(ZindleCamera::CameraForLayer(-1), nullptr);
    EXPECT_EQ(ZindleCamera::CameraForLayer(40), nullptr);
    ui->SetEnabled(false);
    EXPECT_EQ(ZindleCamera::CameraForLayer(5), world);
    engine::Object::DestroyImmediate(world->GetGameObject());
    EXPECT_EQ(ZindleCamera::CameraForLayer(0), nullptr);
}

TEST_F(ToolkitTest, SizeAtDistanceFollowsTheSettingsRootProjection) {
    ZindleCamera* root = MakeCamera("root", 1);
    ZindleCamera* child = MakeCamera("child", 1);
    child->settingsRoot = root;
    root->nativeResolutionHeight = 1136;
    child->nativeResolutionHeight = 100;        // not the root: unused
    child->cameraSettings.fieldOfView = 90.0f;  // the camera's own field of view is used

    // With the root's height of 1136 the cases give 1/50 = 0.02, 2 * 568 / 1136 = 1, and 2 *
    // tan(45°) * 10 / 1136, about 0.0176. The root's own 30 degrees would give about 0.0047 in the
    // perspective case, which tells the two fields of view apart. Projection 7 matches no case and
    // falls back to 1.
    const struct {
        ZindleCameraProjection projection;
        ZindleCameraOrthographicType type;
        float expected;
    } cases[] = {
        {ZindleCameraProjection::Orthographic, ZindleCameraOrthographicType::PixelsPerMeter, 1.0f / 50.0f},
        {ZindleCameraProjection::Orthographic, ZindleCameraOrthographicType::OrthographicSize,
         2.0f * 568.0f / 1136.0f},
        {ZindleCameraProjection::Perspective, ZindleCameraOrthographicType::PixelsPerMeter,
         2.0f * 1.0f * 10.0f / 1136.0f},
        {static_cast<ZindleCameraProjection>(7), ZindleCameraOrthographicType::PixelsPerMeter, 1.0f},
    };
    root->cameraSettings.orthographicPixelsPerMeter = 50.0f;
    root->cameraSettings.orthographicSize = 568.0f;
    root->cameraSettings.fieldOfView = 30.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.projection) * 10 + static_cast<int>(c.type));
        root->cameraSettings.projection = c.projection;
        root->cameraSettings.orthographicType = c.type;
        EXPECT_NEAR(child->GetSizeAtDistance(10.0f), c.expected, 1e-5f);
    }
    root->nativeResolutionHeight = 0;
    root->cameraSettings.projection = ZindleCameraProjection::Perspective;
    EXPECT_FLOAT_EQ(child->GetSizeAtDistance(10.0f), 1.0f);  // no native height: no division by zero
}

TEST(ToolkitHelpers, PerspectiveScaleIsHalfTheViewHeight) {
    // The result is distance * tan(half the angle): tan 45° * 4 = 4 here, and tan 30° * 3 = 1.732,
    // the square root of 3, below.
    EXPECT_NEAR(ZindlePixelPerfectHelper::CalculateScaleForPerspectiveCamera(90.0f, 4.0f), 4.0f, 1e-5f);
    EXPECT_NEAR(ZindlePixelPerfectHelper::CalculateScaleForPerspectiveCamera(60.0f, 3.0f), std::sqrt(3.0f),
                1e-5f);
}

TEST_F(ToolkitTest, RoundShiftSumsFractionsUpTheChain) {
    auto* parent = engine::GameObject::Create("parent")->GetTransform();
    auto* child = engine::GameObject::Create("child")->GetTransform();
    child->SetParent(parent);
    parent->SetLocalPosition({1.25f, -0.75f, 0.5f});  // floor of -0.75 is -1: fraction 0.25
    child->SetLocalPosition({2.5f, 3.0f, 0.0f});
    // x adds the parent's 0.25 to the child's 0.5; y adds 0.25 to 0. Passing false leaves out the
    // child's own fractions, so x drops to 0.25.
    const engine::Vector2 withSelf = ZindleRoundShiftExtentions::RoundShift(child, true);
    EXPECT_FLOAT_EQ(withSelf.x, 0.75f);
    EXPECT_FLOAT_EQ(withSelf.y, 0.25f);
    const engine::Vector2 parentsOnly = ZindleRoundShiftExtentions::RoundShift(child, false);
    EXPECT_FLOAT_EQ(parentsOnly.x, 0.25f);
    EXPECT_FLOAT_EQ(parentsOnly.y, 0.25f);
    // Floors towards minus infinity, so -1.5 becomes -2; a cast to int would give -1.
    EXPECT_EQ(ZindleRoundShiftExtentions::FloorVector({1.5f, -1.5f, 2.0f}),
              engine::Vector3(1.0f, -2.0f, 2.0f));
}

TEST_F(ToolkitTest, SliceBordersComeFromTheAssetElseTheMiddle) {
    Assets().Write(
        "Settings/ZindleSliceBordersCollector.json",
        R"({"borders": {"button": {"borderTop": 0.1, "borderBottom": 0.2, "borderLeft": 0.3, "borderRight": 0.4}}})");
    auto collector = ZindleSliceBordersCollector::Instance();
    const ZindleSliceBorders button = collector->GetBordersForID("button");
    EXPECT_FLOAT_EQ(button.borderTop, 0.1f);
    EXPECT_FLOAT_EQ(button.borderRight, 0.4f);
    const ZindleSliceBorders other = collector->GetBordersForID("panel");
    for (float border : {other.borderTop, other.borderBottom, other.borderLeft, other.borderRight}) {
        EXPECT_FLOAT_EQ(border, 0.5f);
    }
    // Asking for an unknown id must not add an entry for it, as operator[] of a standard map
    // would.
    EXPECT_EQ(collector->borders.count("panel"), 0u);
}

}  // namespace
}  // namespace legacy_ui
