// The object helpers that reach the engine's drawing and layout: drawing an object's meshes once at another
// pose, sorting layers set down a hierarchy, stretching a rectangle over its parent, copies of templates by
// path, and the light-map texture of a material. Regression: none of them existed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/util/ImmediateMeshes.h"
#include "framework/util/MaterialExtension.h"
#include "framework/util/SceneClassesExtension.h"
#include "framework/util/SceneObjectExtension.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/engine/render/RenderFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using enginetest::kBackdrop;
using enginetest::kRed;
using enginetest::Near;
using framework::SceneClassesExtension;
using framework::SceneObjectExtension;

/// A red unit square around the object's origin, drawn by a mesh renderer.
GameObject* MakeSquare(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    // Two triangles share the diagonal from corner 0 to corner 2. Both go round in the same
    // direction, so the two halves of the square face the same way.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto material = std::make_shared<engine::Material>();
    material->SetColor(engine::Color(kRed));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A camera exists before each case draws. ReplaceShader gives access to a static setting that
// outlives the fixture, so the destructor clears it; otherwise the shader set by one case would
// carry over to the next one in the same process.
class SceneDrawing : public ::testing::Test, protected enginetest::RenderFixture {
  protected:
    SceneDrawing() { MakeCamera(); }
    ~SceneDrawing() override { SceneObjectExtension::ReplaceShader().reset(); }
};

// The given pose stands in for the root's own: children keep their place relative to the root, and
// the objects in the scene are not moved. The root starts at (-4, 0), well away from the target,
// so a draw at the real pose would miss the sampled points.
TEST_F(SceneDrawing, RenderDrawsTheMeshesOnceAtTheGivenPose) {
    GameObject* root = GameObject::Create("Root");
    root->GetTransform()->SetPosition({-4, 0, 0});
    GameObject* square = MakeSquare("Square");
    square->GetTransform()->SetParent(root->GetTransform(), false);
    square->GetTransform()->SetLocalPosition({1, 0, 0});  // world (-3, 0)
    square->SetActive(false);                             // not drawn by itself; Render still finds it

    // At (4, 5), the child one unit to the right of it, twice the size.
    SceneObjectExtension::Render(root, {4, 5, 0}, engine::Quaternion::identity, {2, 2, 2});
    // Render only queues the mesh; the pixels appear with the next Draw. The root has no mesh
    // itself, so the single entry is the child's.
    EXPECT_EQ(framework::ImmediateMeshes::Get().Queued(), 1u);
    Draw();
    // The square's centre is at (4 + 1, 5) and at twice the size it covers 4 to 6 in x and y. At
    // its own size it would end at 5.5, and the sample at 5.9 would show the backdrop.
    EXPECT_TRUE(Near(PixelAt(5, 5), kRed));
    EXPECT_TRUE(Near(PixelAt(5.9f, 5.9f), kRed)) << "twice the size";
    EXPECT_TRUE(Near(PixelAt(3.5f, 5), kBackdrop)) << "the offset is not scaled";
    EXPECT_TRUE(Near(PixelAt(-3, 0), kBackdrop)) << "the object itself stays where it is, inactive";
    // Nothing is queued between the two draws, so a square still visible now would mean that the
    // queue outlived the frame it was meant for. Callers that want the object to stay visible have
    // to call Render for each frame.
    Draw();
    EXPECT_TRUE(Near(PixelAt(5, 5), kBackdrop)) << "drawn once";

    // The replacement shader is set before Render and the material's red must still come through
    // it. With the pose at the origin and no scale given, the child's centre lands on (1, 0).
    SceneObjectExtension::ReplaceShader() = "Unlit/Color";
    SceneObjectExtension::Render(root, {0, 0, 0}, engine::Quaternion::identity);
    Draw();
    EXPECT_TRUE(Near(PixelAt(1, 0), kRed));
    // A null root is accepted; the case passes this line simply by getting through the call.
    SceneObjectExtension::Render(nullptr, {0, 0, 0}, engine::Quaternion::identity);
}

TEST_F(SceneDrawing, SortingLayersAndOrdersGoDownTheHierarchy) {
    GameObject* root = MakeSquare("Root");
    GameObject* child = MakeSquare("Child");
    child->GetTransform()->SetParent(root->GetTransform(), false);
    // The canvas hangs below the child, two levels under the root, so the cases cover both kinds
    // of sorted component and more than one step down. Its order of 9 differs from the renderers'
    // 0, which shows whether an order is overwritten.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->GetTransform()->SetParent(child->GetTransform(), false);
    canvas->SetSortingOrder(9);
    const int foreground = engine::SortingLayer::NameToId("Foreground");

    SceneObjectExtension::SetSortingLayerRecursively(root, foreground);
    for (GameObject* go : {root, child}) {
        EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->SortingLayerName(), "Foreground");
        EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->SortingOrder(), 0);
    }
    EXPECT_EQ(canvas->SortingLayerName(), "Foreground");
    EXPECT_EQ(canvas->SortingOrder(), 9) << "no order given: kept";

    // Started from the child, the change goes only downwards: the root keeps Foreground, while the
    // child and the canvas below it take both the new layer and the order 4, which now replaces
    // the canvas's 9.
    SceneObjectExtension::SetSortingLayerRecursively(child, engine::SortingLayer::NameToId("Background"), 4);
    EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->SortingLayerName(), "Foreground");
    EXPECT_EQ(child->GetComponent<engine::MeshRenderer>()->SortingOrder(), 4);
    EXPECT_EQ(canvas->SortingLayerName(), "Background");
    EXPECT_EQ(canvas->SortingOrder(), 4);
    SceneObjectExtension::SetSortingLayerRecursively(nullptr, foreground);
    EXPECT_TRUE(SceneObjectExtension::GetAllObjectsInScene<engine::MeshRenderer>().empty());
    EXPECT_TRUE(SceneObjectExtension::GetAllObjectsInScene(lang::TypeOf<engine::MeshRenderer>()).empty());
}

TEST_F(SceneDrawing, FillParentStretchesOnlyARectangle) {
    auto* parent = GameObject::Create("Parent")->AddComponent<engine::RectTransform>();
    parent->SetSizeDelta({40, 20});
    auto* child = GameObject::Create("Child")->AddComponent<engine::RectTransform>();
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    // Everything FillParent has to set starts at another value: anchors in the middle, a size of 5
    // by 5, a shifted position and a doubled scale. A step left out would therefore show in one of
    // the checks below.
    child->SetAnchorMin({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetSizeDelta({5, 5});
    child->SetAnchoredPosition({3, 4});
    child->GetTransform()->SetLocalScale({2, 2, 2});

    SceneClassesExtension::FillParent(*child->GetTransform());
    // Anchors on the parent's opposite corners with zero offsets put the child's edges exactly on
    // the parent's, here 40 by 20, and they follow when the parent changes size. The scale has to
    // return to one as well, or the rectangle would be drawn at twice the parent's size.
    EXPECT_EQ(child->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(child->AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(child->OffsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(child->OffsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3::one);

    // An object without a RectTransform has no anchors to stretch, and it is left alone
    // altogether: its scale is not reset either.
    GameObject* plain = GameObject::Create("Plain");
    plain->GetTransform()->SetLocalScale({3, 3, 3});
    SceneClassesExtension::FillParent(*plain->GetTransform());
    EXPECT_EQ(plain->GetTransform()->LocalScale(), Vector3(3, 3, 3));
}

TEST(MaterialExtension, TheLightmapIsTheFirstOfItsTwoProperties) {
    // The textures are compared as shared pointers, by identity, so two of the same size are still
    // told apart.
    auto lightmap = std::make_shared<engine::Texture2D>(1, 1);
    auto ao = std::make_shared<engine::Texture2D>(1, 1);
    using framework::MaterialExtension;
    engine::Material both, aoOnly, neither;
    both.SetTexture("_Lightmap", lightmap);
    both.SetTexture("_AO", ao);
    aoOnly.SetTexture("_AO", ao);
    // _Lightmap wins when both properties are set, _AO is the fallback, and a material with
    // neither gives null, which callers have to expect.
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(both), lightmap);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(aoOnly), ao);
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(neither), nullptr);
    EXPECT_TRUE(MaterialExtension::IsAOMaterial(aoOnly));
    EXPECT_FALSE(MaterialExtension::IsAOMaterial(neither));

    auto replacement = std::make_shared<engine::Texture2D>(2, 2);
    // Setting writes to the property that reading would have chosen, and only to that one: the
    // material with both keeps its old _AO. A material with neither gets no new property, so the
    // texture is dropped without an error.
    MaterialExtension::SetLightmapTexture(both, replacement);
    MaterialExtension::SetLightmapTexture(aoOnly, replacement);
    MaterialExtension::SetLightmapTexture(neither, replacement);
    EXPECT_EQ(both.GetTexture("_Lightmap"), replacement);
    EXPECT_EQ(both.GetTexture("_AO"), ao);
    EXPECT_EQ(aoOnly.GetTexture("_AO"), replacement);
    EXPECT_FALSE(neither.HasProperty("_Lightmap") || neither.HasProperty("_AO"));
}

class TemplateCopies : public framework::testing::EngineFrameworkTest {};

TEST_F(TemplateCopies, InstantiateByPathUnderAParent) {
    // The template is named later by its path without ".json". It has a mesh filter and no
    // renderer, so this one file serves both the copies that succeed and the one that is refused.
    Assets().Write("Game/Square.json", R"({"$type": "Engine.GameObject", "name": "Square", "components": [)"
                                       R"({"$type": "Engine.MeshFilter"}]})");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = SceneClassesExtension::Instantiate<GameObject>("Game/Square", parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    // Asking for a component type still copies the whole object and returns the component found on
    // the copy's root. Without a parent argument the copy stands at the top of the scene.
    auto* filter = SceneClassesExtension::Instantiate<engine::MeshFilter>("Game/Square");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(SceneClassesExtension::Instantiate<GameObject>("Game/Missing"), nullptr);
    EXPECT_EQ(SceneClassesExtension::Instantiate<engine::MeshRenderer>("Game/Square"), nullptr)
        << "no renderer on the copy's root";
    // The two filters belong to the two successful copies. The refused request had to make a copy
    // before it could look for the renderer; left behind, that copy would make the count 3.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::MeshFilter>(true).size(), 2u)
        << "the refused copy is gone";
}

}  // namespace
