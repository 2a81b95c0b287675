// GUI meshes: the colour quad's vertex arrays and renderer switch, the gradient quad's vertex pairs, the
// trapezoid with its rim, fitting a mesh into a cell, the scroll bar on its track, the orientation
// manager's base-size swap, and the colour tween driving the toolkit's colour targets.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "legacy_ui/gui/ColorQuad.h"
#include "legacy_ui/gui/GUIMesh.h"
#include "legacy_ui/gui/GUIOrientationManager.h"
#include "legacy_ui/gui/GradientQuad.h"
#include "legacy_ui/gui/SimpleScrollBar.h"
#include "legacy_ui/gui/TrapezoidMesh.h"
#include "legacy_ui/layout/SizeHelper.h"
#include "legacy_ui/sprites/zindleSprite.h"
#include "legacy_ui/sprites/zindleTextMesh.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenTextureOffset.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/legacy_ui/sprites/SpriteTesting.h"
#include "tests/legacy_ui/sprites/TextTesting.h"

namespace legacy_ui {
namespace {

using engine::Vector2;
using engine::Vector3;
using MeshesTest = testing::SpriteTest;

template <class T>
T* MakeInactive(const char* name = "Part") {
    auto* object = engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

const engine::Mesh& MeshOf(const engine::Component* part) {
    return *part->GetComponent<engine::MeshFilter>()->GetSharedMesh();
}

bool RendererOn(const engine::Component* part) {
    return part->GetComponent<engine::MeshRenderer>()->Enabled();
}

TEST_F(MeshesTest, ColourQuadVerticesFollowTheAnchor) {
    struct Case {
        QuadAnchor anchor;
        float left, bottom;
    };
    const Case cases[] = {
        {QuadAnchor::LowerLeft, 0, 0},        {QuadAnchor::MiddleCenter, -50, -20},
        {QuadAnchor::UpperRight, -100, -40},  {QuadAnchor::LowerCenter, -50, 0},
        {QuadAnchor::MiddleRight, -100, -20}, {QuadAnchor::UpperLeft, 0, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto* quad = MakeInactive<ColorQuad>();
        quad->anchor = c.anchor;
        quad->size = {100, 40};
        quad->scale = {2, 1};
        quad->sizeMultiplier = {1, 3};
        quad->GetGameObject()->SetActive(true);
        const engine::Mesh& mesh = MeshOf(quad);
        const float l = c.left, b = c.bottom;
        EXPECT_EQ(mesh.Vertices(),
                  (std::vector<Vector3>{{l, b, 0}, {l, b + 40, 0}, {l + 100, b, 0}, {l + 100, b + 40, 0}}));
        EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
        EXPECT_EQ(mesh.Uv(), (std::vector<Vector2>{{0, 0}, {0, 3}, {2, 0}, {2, 3}}));  // the texture repeats
        EXPECT_EQ(quad->GetTransform()->LocalScale(), Vector3(2, 3, 1));
    }
}

TEST_F(MeshesTest, ColourQuadsDrawOnlyWithSizeScaleAndAlpha) {
    auto* quad = MakeInactive<ColorQuad>();
    quad->GetGameObject()->SetActive(true);
    EXPECT_FALSE(RendererOn(quad));  // size (0, 0) by default
    quad->SetTintColor({1, 0, 0, 1});
    EXPECT_FALSE(RendererOn(quad));
    quad->SetSize({10, 10});  // sized at run time: drawn from now on
    EXPECT_TRUE(RendererOn(quad));
    EXPECT_EQ(quad->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor(
                  engine::Material::kTintColor),
              engine::Color(1, 0, 0, 1));
    quad->SetTintColor({1, 0, 0, 0.01f});
    EXPECT_FALSE(RendererOn(quad));
    quad->SetTintColor({1, 0, 0, 1});
    quad->SetScale({0.005f, 1});
    EXPECT_FALSE(RendererOn(quad));
    for (const Vector3& v : MeshOf(quad).Vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(MeshesTest, ColourQuadsGetAMaterialOfTheirOwn) {
    auto shared = std::make_shared<engine::Material>();
    auto* first = MakeInactive<ColorQuad>();
    auto* second = MakeInactive<ColorQuad>();
    for (ColorQuad* quad : {first, second}) {
        quad->GetGameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
        quad->GetGameObject()->SetActive(true);
    }
    first->SetOffset({0.25f, 0.5f});
    EXPECT_EQ(first->CachedRenderer()->GetSharedMaterial()->MainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(second->CachedRenderer()->GetSharedMaterial()->MainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0, 0));
}

TEST_F(MeshesTest, GradientQuadsPutAVertexPairAtEachKeyTime) {
    auto* quad = MakeInactive<GradientQuad>();
    quad->size = {100, 20};
    quad->anchor = QuadAnchor::MiddleLeft;
    quad->gradientColors.SetKeys(
        {{engine::Color::red, 0}, {engine::Color::green, 0.5f}, {engine::Color::blue, 1}}, {{1, 0}, {0, 1}});
    quad->GetGameObject()->SetActive(true);
    const engine::Mesh& mesh = MeshOf(quad);
    EXPECT_EQ(mesh.Vertices(),
              (std::vector<Vector3>{
                  {0, -10, 0}, {0, 10, 0}, {50, -10, 0}, {50, 10, 0}, {100, -10, 0}, {100, 10, 0}}));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_EQ(mesh.Uv()[3], Vector2(0.5f, 1));
    EXPECT_EQ(mesh.Colors()[2], quad->gradientColors.Evaluate(0.5f));
    EXPECT_EQ(quad->portions, (std::vector<float>{0, 0.5f, 1}));

    quad->SetGradientDirection(GradientDirectionEnum::Vertical);
    EXPECT_EQ(MeshOf(quad).Vertices()[2], Vector3(0, 0, 0));
    EXPECT_EQ(MeshOf(quad).Vertices()[3], Vector3(100, 0, 0));
}

TEST_F(MeshesTest, GradientsWithFewerThanTwoKeyTimesSpanTheQuad) {
    // Every key at one time: one segment from 0 to 1, coloured as the gradient is there.
    auto* quad = MakeInactive<GradientQuad>();
    quad->size = {40, 10};
    quad->anchor = QuadAnchor::LowerLeft;
    quad->gradientColors.SetKeys({{engine::Color::red, 0.3f}}, {{1, 0.3f}});
    quad->GetGameObject()->SetActive(true);
    const engine::Mesh& mesh = MeshOf(quad);
    EXPECT_EQ(mesh.Vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 10, 0}, {40, 0, 0}, {40, 10, 0}}));
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    EXPECT_EQ(mesh.Colors()[0], engine::Color::red);

    quad->gradientColors.SetKeys({}, {});
    quad->SetSize({0, 0});
    EXPECT_EQ(MeshOf(quad).VertexCount(), 4);
    for (const Vector3& v : MeshOf(quad).Vertices()) EXPECT_EQ(v, Vector3::zero);
}

TEST_F(MeshesTest, TrapezoidsHaveAnInnerShapeAndAFadingRim) {
    auto* trapezoid = MakeInactive<TrapezoidMesh>();
    trapezoid->topWidth = 50;
    trapezoid->bottomWidth = 100;
    trapezoid->height = 40;
    trapezoid->smoothFactorX = 0.1f;
    trapezoid->smoothFactorY = 0.1f;
    trapezoid->vertAnchor = VerticalAnchor::Center;
    trapezoid->horizAnchor = HorizontalAnchor::Center;
    trapezoid->GetGameObject()->SetActive(true);
    const float f = SizeHelper::HeightFactor();
    const std::vector<Vector3> expected = {
        {-50, -20, 0}, {-25, 20, 0},    {25, 20, 0},    {50, -20, 0},
        {-55, -22, 1}, {-27.5f, 22, 1}, {27.5f, 22, 1}, {55, -22, 1},
    };
    const engine::Mesh& mesh = MeshOf(trapezoid);
    ASSERT_EQ(mesh.VertexCount(), 8);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(mesh.Vertices()[i].x, expected[i].x * f, 1e-3f) << i;
        EXPECT_NEAR(mesh.Vertices()[i].y, expected[i].y * f, 1e-3f) << i;
        EXPECT_NEAR(mesh.Vertices()[i].z, expected[i].z * f, 1e-3f) << i;
    }
    EXPECT_EQ(mesh.Triangles().size(), 30u);
    EXPECT_EQ(mesh.Colors()[3].a, 1.0f);
    EXPECT_EQ(mesh.Colors()[4].a, 0.0f);

    // Colour and scale go over the kept arrays.
    trapezoid->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(MeshOf(trapezoid).Colors()[0], engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(MeshOf(trapezoid).Colors()[4], engine::Color(1, 0, 0, 0));
    trapezoid->SetScale({2, 1});
    EXPECT_NEAR(MeshOf(trapezoid).Vertices()[0].x, -100 * f, 1e-3f);
    EXPECT_EQ(MeshOf(trapezoid).Vertices()[4].z, 0.0f);

    // A top anchor moves the highest point to y 0.
    trapezoid->vertAnchor = VerticalAnchor::Top;
    trapezoid->horizAnchor = HorizontalAnchor::Left;
    trapezoid->SetHeight(40);
    EXPECT_NEAR(MeshOf(trapezoid).Vertices()[5].y, 0.0f, 1e-4f);  // rim top, scaled by 1 in y
    EXPECT_NEAR(MeshOf(trapezoid).Vertices()[4].x, 0.0f, 1e-4f);
}

TEST_F(MeshesTest, GUIMeshesFillTheirCell) {
    struct Case {
        bool uniform;
        Vector3 dims;
        Vector3 scale;
    };
    const Case cases[] = {
        {true, {2, 1, 0}, {50, 50, 50}},
        {false, {2, 1, 0}, {50, 80, 1}},
        {true, {0, 1, 0}, {80, 80, 80}},  // an axis without size does not decide
        {false, {0, 0, 0.5f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniform);
        auto* object = engine::GameObject::Create("Mesh");
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        auto* fit = object->AddComponent<GUIMesh>();
        fit->isUniformScale = c.uniform;
        fit->cachedMeshDimensions = c.dims;
        LayoutCellInfo info;
        info.anchor = AnchorType::Right;
        info.cellRect = {0, 0, 100, 80};
        fit->RepositionForCell(info);
        EXPECT_EQ(object->GetTransform()->LocalScale(), c.scale);
        EXPECT_EQ(object->GetTransform()->LocalPosition().x, 50.0f);
    }
}

TEST_F(MeshesTest, TheScrollBarMirrorsTheContentAlongItsTrack) {
    auto* track = engine::GameObject::Create("Track");
    auto* begin = engine::GameObject::Create("Begin");
    auto* end = engine::GameObject::Create("End");
    begin->GetTransform()->SetPosition({0, 0, 0});
    end->GetTransform()->SetPosition({0, -100, 0});
    auto* content = engine::GameObject::Create("Content");
    auto* view = engine::GameObject::Create("View")->AddComponent<zindleUIScrollView>();
    view->contentContainer = content->GetTransform();
    view->contentLength = 300;
    auto* bar = zindleSprite::AddComponent(engine::GameObject::Create("Bar"), testing::MakeCollection(1), 0);
    track->SetActive(false);
    auto* scrollBar = track->AddComponent<SimpleScrollBar>();
    scrollBar->scrollView = view;
    scrollBar->beginTransform = begin->GetTransform();
    scrollBar->endTransform = end->GetTransform();
    scrollBar->barSprite = bar;
    track->SetActive(true);
    scrollBar->RepositionForCell({});
    EXPECT_FLOAT_EQ(scrollBar->scrollLength, 90.0f);  // the bar is 10 wide
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -5, 0));
    view->MoveContent({0, -150, 0});  // half way
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -50, 0));
    view->MoveContent({0, -900, 0});  // past the end: clamped
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -95, 0));
    scrollBar->isInversed = true;
    view->MoveContent({0, -150, 0});
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -5, 0));
    view->contentLength = 0;  // nothing to scroll: the bar stays at the start
    scrollBar->isInversed = false;
    view->MoveContent({0, -150, 0});
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -5, 0));
    track->SetActive(false);
    view->contentLength = 300;
    view->MoveContent({0, -150, 0});  // no longer listening
    EXPECT_EQ(bar->GetTransform()->Position(), Vector3(0, -5, 0));
}

TEST_F(MeshesTest, TurningTheDeviceSwapsTheBaseSizeAndRaisesOnce) {
    std::vector<GUILayouterRotationType> raised;
    lang::Subscription s = GUIOrientationManager::OnDeviceOrientationChanged().Subscribe(
        [&](GUILayouterRotationType rotation) { raised.push_back(rotation); });
    auto* manager = engine::GameObject::Create("Orientation")->AddComponent<GUIOrientationManager>();
    EXPECT_EQ(raised, (std::vector<GUILayouterRotationType>{GUILayouterRotationType::Portrait}));
    auto settings = manager->CachedSizeHelperSettings();
    EXPECT_EQ(settings->baseWidth, 640);
    EXPECT_EQ(settings->baseHeight, 1136);
    StepFrame();
    EXPECT_EQ(raised.size(), 1u);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    StepFrames(2);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised.back(), GUILayouterRotationType::Landscape);
    EXPECT_EQ(GUIOrientationManager::CurrentRotationType(), GUILayouterRotationType::Landscape);
    EXPECT_EQ(settings->baseWidth, 1136);
    EXPECT_EQ(settings->baseHeight, 640);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);  // not a rotation
    StepFrame();
    EXPECT_EQ(raised.size(), 2u);
    LayoutOrientation::ReportRotation(GUILayouterRotationType::Both);
}

TEST_F(MeshesTest, TheColourTweenDrivesEveryToolkitColourTarget) {
    auto* sprite =
        zindleSprite::AddComponent(engine::GameObject::Create("Sprite"), testing::MakeCollection(1), 0);
    auto* text = MakeInactive<zindleTextMesh>("Text");
    text->data.font = testing::MakeMonoFont();
    text->data.text = "A";
    text->GetGameObject()->SetActive(true);
    auto* quad = MakeInactive<ColorQuad>("Quad");
    quad->size = {10, 10};
    quad->GetGameObject()->SetActive(true);
    auto* trapezoid = MakeInactive<TrapezoidMesh>("Trapezoid");
    trapezoid->height = 10;
    trapezoid->GetGameObject()->SetActive(true);
    const engine::Color target(0.2f, 0.4f, 0.6f, 0.8f);
    for (engine::Component* part : std::vector<engine::Component*>{sprite, text, quad, trapezoid}) {
        SCOPED_TRACE(part->GetGameObject()->Name());
        TweenColor::SetColor(part->GetGameObject(), target, 0.1f);
    }
    StepFrames(10);
    EXPECT_EQ(sprite->GetColor(), target);
    EXPECT_EQ(text->GetColor(), target);
    EXPECT_EQ(quad->TintColor(), target);
    EXPECT_EQ(trapezoid->GetColor(), target);
    EXPECT_EQ(MeshOf(sprite).Colors32()[0], engine::Color32(target));
    EXPECT_EQ(MeshOf(trapezoid).Colors()[0], target);

    TweenTextureOffset::SetOffset(quad->GetGameObject(), 0.1f, {0.5f, 0.25f})->colorQuad = quad;
    StepFrames(10);
    EXPECT_EQ(quad->Offset(), Vector2(0.5f, 0.25f));

    // A sprite faded out is switched off (it is not a texture batch member).
    TweenColor::SetColor(sprite->GetGameObject(), engine::Color(1, 1, 1, 0), 0.1f);
    StepFrames(10);
    EXPECT_FALSE(RendererOn(sprite));
}

}  // namespace
}  // namespace legacy_ui
