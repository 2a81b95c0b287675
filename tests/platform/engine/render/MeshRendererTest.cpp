/*
 * Checks how a mesh held by a MeshFilter reaches the screen through the MeshRenderer on the same
 * object. The tests change the mesh, material or transform, call Draw to run a frame, then compare
 * single pixels at world points with the expected colours. Vertices have to be set before the
 * triangles that index them. Mesh and material are held by pointer, so later changes show in the
 * next Draw without being assigned again.
 */
#include <gtest/gtest.h>

#include "../../lang/ExpectThrowMessage.h"
#include "RenderFixture.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

class MeshRendererTest : public ::testing::Test, protected RenderFixture {
  protected:
    MeshRendererTest() {
        MakeCamera();
        auto* go = GameObject::Create("Mesh");
        filter = go->AddComponent<MeshFilter>();
        renderer = go->AddComponent<MeshRenderer>();
        mesh = filter->GetMesh();
    }
    /// A quad from (-2, -1) to (2, 1) with texture coordinates 0..1.
    void Quad() {
        mesh->SetVertices({{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}});
        mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    MeshFilter* filter;
    MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
};

TEST_F(MeshRendererTest, TrianglesTakeTheirVertexColours) {
    mesh->SetVertices({{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}});
    mesh->SetTriangles({0, 1, 2});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kWhite));  // no colours: white
    EXPECT_TRUE(Near(PixelAt(-1.8f, 1.5f), kBackdrop));
    mesh->SetColors({Color::red, Color::red, Color::red});
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
    mesh->SetColors({Color::red, Color::blue, Color::red});
    Draw();
    // Close to the blue corner at (2, -2): blue weighs about 0.875 here, so b is near 223 and r
    // near 32.
    Color32 nearBlue = PixelAt(1.6f, -1.8f);
    EXPECT_GT(nearBlue.b, 200);
    EXPECT_LT(nearBlue.r, 60);
}

TEST_F(MeshRendererTest, MaterialTextureScaleOffsetAndColours) {
    Quad();
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, kBlack);
    texture->SetPixel(1, 0, kWhite);
    texture->SetFilterMode(FilterMode::Point);
    auto material = std::make_shared<Material>();
    material->SetMainTexture(texture);
    renderer->SetSharedMaterial(material);
    struct Case {
        const char* what;
        Vector2 scale, offset;
        Color tint;
        Color32 left, right;
    };
    // The probes sit at u = 0.125 and 0.875, and each texel fills half of u. An offset of 0.5
    // gives 0.625 and 1.375, the latter white because it is clamped to the edge; a scale of 0.5
    // gives 0.0625 and 0.4375, both in the black texel.
    const Case cases[] = {
        {"plain", {1, 1}, {0, 0}, Color::white, kBlack, kWhite},
        {"offset by half", {1, 1}, {0.5f, 0}, Color::white, kWhite, kWhite},
        {"half the scale", {0.5f, 1}, {0, 0}, Color::white, kBlack, kBlack},
        {"tinted", {1, 1}, {0, 0}, Color(0, 1, 0, 1), kBlack, kGreen},
    };
    // A rectangle (drawn as a rectangle copy) and a trapezoid (drawn as triangles): the texture lands alike.
    const float topLeftY[] = {1.0f, 1.5f};
    // Raising the top left corner to 1.5 leaves u depending on x alone, so the same expectations
    // hold for both shapes.
    for (float y : topLeftY) {
        mesh->SetVertices({{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, y, 0}});
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (y == 1.0f ? ", rectangle" : ", trapezoid"));
            material->SetTextureScale(Material::kMainTexture, c.scale);
            material->SetMainTextureOffset(c.offset);
            material->SetColor(Material::kTintColor, c.tint);
            Draw();
            EXPECT_TRUE(Near(PixelAt(-1.5f, 0), c.left));
            EXPECT_TRUE(Near(PixelAt(1.5f, 0), c.right));
        }
    }
}

TEST_F(MeshRendererTest, TheTransformMovesTurnsAndScalesTheMesh) {
    Quad();
    mesh->SetColors({Color::red, Color::red, Color::red, Color::red});
    renderer->GetTransform()->SetPosition({0, 5, 0});
    renderer->GetTransform()->SetEulerAngles({0, 0, 90});  // now 2 wide and 4 tall
    Draw();
    // A point 1.5 above the centre is inside only after the turn; one 1.5 beside it is inside only
    // before.
    EXPECT_TRUE(Near(PixelAt(0, 6.5f), kRed));
    EXPECT_TRUE(Near(PixelAt(1.5f, 5.0f), kBackdrop));
}

TEST_F(MeshRendererTest, BadTrianglesAreRefusedOrSkipped) {
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ExpectThrowMessage<lang::ArgumentException>(
        [&] {
            mesh->SetTriangles({0, 1});
        },
        "Mesh::SetTriangles: the index count must be a multiple of 3. (Parameter 'triangles')");
    ExpectThrowMessage<lang::ArgumentException>(
        [&] {
            mesh->SetTriangles({0, 1, 3});
        },
        "Mesh::SetTriangles: an index is outside the vertices; set them first. (Parameter 'triangles')");
    // Vertices cut after the triangles were set: the triangles that reach past them are not drawn.
    Quad();
    mesh->SetVertices({{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}});
    // The capture opens after the setup, so it shows that drawing skips the cut triangle without
    // logging.
    lang::LogCapture log;
    Draw();
    EXPECT_TRUE(Near(PixelAt(1.5f, -0.5f), kWhite));     // first triangle
    EXPECT_TRUE(Near(PixelAt(-1.5f, 0.5f), kBackdrop));  // second one reached vertex 3
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(MeshRendererTest, OwnMeshCopiesTheSharedOne) {
    Quad();
    auto* other = GameObject::Create("Other")->AddComponent<MeshFilter>();
    other->SetSharedMesh(mesh);
    // GetMesh gives this filter a copy of the mesh it was handed and makes that its own, so Clear
    // leaves the first filter's four vertices alone.
    auto own = other->GetMesh();
    own->Clear();
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(filter->GetSharedMesh(), mesh);
    EXPECT_NE(other->GetSharedMesh(), mesh);
}

TEST_F(MeshRendererTest, NoMeshOrEmptyMeshDrawsNothing) {
    // Here the filter still has its mesh, without vertices; the second Draw has no mesh at all,
    // and LastFrame is that second one.
    Draw();
    filter->SetSharedMesh(nullptr);
    Draw();
    EXPECT_TRUE(GetEngine().Render().LastFrame().Passes()[0].list.Empty());
}

}  // namespace
