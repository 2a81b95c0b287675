// Batching of the texture layer: objects of one material and batching type drawn as one merged mesh by a
// batch render, which retain-counts that mesh; toolkit meshes join and leave as they gain and lose a mesh
// and a material. Regression: the batch object, the batches and the retain counts did not exist.

#include <gtest/gtest.h>

#include <memory>

#include "legacy_ui/sprites/zindleBaseMesh.h"
#include "legacy_ui/textures/tmBatchObject.h"
#include "legacy_ui/textures/tmBatchRender.h"
#include "legacy_ui/textures/tmTextureRender.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/legacy_ui/textures/TextureTesting.h"

namespace legacy_ui {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::TextureTest;

// Makes a new mesh on each call, so no two members share one. The corners run counter-clockwise
// and the two triangles share the diagonal from 0 to 2, which gives 4 vertices and 6 indices.
std::shared_ptr<engine::Mesh> UnitQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// An object drawing a unit quad with `material`, with a batch membership of `type`.
tmBatchObject* MakeMember(const std::string& name, const std::shared_ptr<engine::Material>& material,
                          tmBatchingType type, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(UnitQuad());
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The type is set only after the component is added, so callers join explicitly with Batch()
    // once the member is complete.
    auto* member = go->AddComponent<tmBatchObject>();
    member->batchingType = type;
    return member;
}

TEST_F(TextureTest, ObjectsOfOneMaterialAreDrawnAsOneMergedMesh) {
    auto material = std::make_shared<engine::Material>();
    tmBatchObject* a = MakeMember("A", material, tmBatchingType::Dynamic, {0, 0, 0});
    tmBatchObject* b = MakeMember("B", material, tmBatchingType::Dynamic, {5, 0, 0});
    tmBatchObject* alone = MakeMember("Alone", material, tmBatchingType::None, {9, 0, 0});
    tmBatchObject* other =
        MakeMember("Other", std::make_shared<engine::Material>(), tmBatchingType::Dynamic, {0, 5, 0});
    // Batches form during this call: the instances are checked below before a frame has run. Only
    // the merged mesh waits for StepFrame.
    for (tmBatchObject* m : {a, b, alone, other}) m->Batch();

    ASSERT_NE(a->BatchInstance(), nullptr);
    EXPECT_EQ(a->BatchInstance(), b->BatchInstance());
    EXPECT_EQ(alone->BatchInstance(), nullptr) << "type None draws on its own";
    ASSERT_NE(other->BatchInstance(), nullptr);
    EXPECT_NE(other->BatchInstance(), a->BatchInstance()) << "another material, another batch";
    // A member's own renderer is switched off while the batch draws it, or the quad would be drawn
    // twice.
    EXPECT_FALSE(a->GetComponent<engine::MeshRenderer>()->Enabled()) << "the batch draws it";
    EXPECT_TRUE(alone->GetComponent<engine::MeshRenderer>()->Enabled());

    tmBatchedInstance* batch = a->BatchInstance();
    StepFrame();
    auto* filter = batch->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter->GetSharedMesh(), nullptr);
    const engine::Mesh& merged = *filter->GetSharedMesh();
    // Two quads of 4 vertices and 6 indices make 8 and 12. Vertex 5 is B's second corner, (1, 0,
    // 0), moved by B's position (5, 0, 0) to (6, 0, 0).
    ASSERT_EQ(merged.VertexCount(), 8);
    EXPECT_EQ(merged.Triangles().size(), 12u);
    EXPECT_EQ(merged.Vertices()[5], Vector3(6, 0, 0)) << "in world space";
    // B's indices are shifted by the 4 vertices of A before them, so B's first index, 0, becomes
    // 4.
    EXPECT_EQ(merged.Triangles()[6], 4);
    EXPECT_EQ(batch->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), material);
    EXPECT_EQ(tmBatchRender::MeshRetainCount(merged), 1) << "its render holds the merged mesh";

    // The reference taken above sees the new position, so the same mesh object is refilled in
    // place and not replaced. Vertex 4 is B's corner at the origin, now at 7.
    b->GetTransform()->SetPosition({7, 0, 0});
    StepFrame();
    EXPECT_EQ(merged.Vertices()[4], Vector3(7, 0, 0)) << "a move remakes the mesh";

    // Leaving gives the member its renderer back at once, but the merged mesh keeps B's quad until
    // the next frame remakes it with A's 4 vertices alone.
    b->Unbatch();
    EXPECT_TRUE(b->GetComponent<engine::MeshRenderer>()->Enabled());
    StepFrame();
    EXPECT_EQ(merged.VertexCount(), 4);
    a->GetGameObject()->SetActive(false);  // disabled: it leaves, the batch is empty and goes
    StepFrame();
    EXPECT_EQ(tmBatchingManager::Instances().size(), 1u) << "only the other material's";
    EXPECT_EQ(merged.VertexCount(), 0) << "released with the last render";
    EXPECT_EQ(tmBatchRender::MeshRetainCount(merged), 0);
}

TEST(tmBatchRenderRetain, ANotReadableMeshIsReleasedOnlyByTheLastRelease) {
    auto mesh = UnitQuad();
    // Releasing a mesh that has no count must neither clear it nor push the count below zero.
    tmBatchRender::ReleaseMesh(mesh);  // never retained: nothing
    EXPECT_EQ(mesh->VertexCount(), 4);
    tmBatchRender::MarkNotReadable(mesh);
    EXPECT_FALSE(tmBatchRender::IsReadable(*mesh));
    // Two retains need two releases: the first brings the count from 2 to 1 and keeps the 4
    // vertices, the second brings it to 0 and empties the mesh.
    tmBatchRender::RetainMesh(mesh);
    tmBatchRender::RetainMesh(mesh);
    tmBatchRender::ReleaseMesh(mesh);
    EXPECT_EQ(tmBatchRender::MeshRetainCount(*mesh), 1);
    EXPECT_EQ(mesh->VertexCount(), 4);
    tmBatchRender::ReleaseMesh(mesh);
    EXPECT_EQ(tmBatchRender::MeshRetainCount(*mesh), 0);
    EXPECT_EQ(mesh->VertexCount(), 0);
    tmBatchRender::ReleaseMesh(mesh);
    EXPECT_EQ(tmBatchRender::MeshRetainCount(*mesh), 0) << "the entry stays at 0";
    // The mark belongs to one mesh, so a fresh quad is still readable after another was marked.
    EXPECT_TRUE(tmBatchRender::IsReadable(*UnitQuad()));
}

// The smallest concrete toolkit mesh. Its hook does nothing, so the test sees only how the base
// class handles its batch membership.
class ProbeMesh : public zindleBaseMesh {
  protected:
    void RoundShiftChanged() override {}
};

TEST_F(TextureTest, AToolkitMeshJoinsWithItsMeshAndMaterialAndFollowsItsMaterial) {
    GameObject* go = GameObject::Create("Toolkit");
    go->AddComponent<tmBatchObject>()->batchingType = tmBatchingType::Dynamic;
    auto* mesh = go->AddComponent<ProbeMesh>();
    EXPECT_FALSE(mesh->BatchObjectIsActive()) << "no material yet";
    auto first = std::make_shared<engine::Material>();
    // A material alone is not enough; membership is asserted once vertices and triangles are there
    // too. The test never calls Batch() and steps no frame, so the setters themselves must do the
    // joining.
    mesh->SetCurrentMaterial(first);
    mesh->SetMeshVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetMeshTriangles({0, 1, 2});
    ASSERT_TRUE(mesh->BatchObjectIsActive());
    tmBatchedInstance* batch = go->GetComponent<tmBatchObject>()->BatchInstance();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->Material(), first);

    auto second = std::make_shared<engine::Material>();
    // A batch holds one material, so the mesh has to leave the first batch and join one for the
    // second. The instance is read again from the component, because the pointer taken earlier
    // belongs to the old batch.
    mesh->SetCurrentMaterial(second);
    ASSERT_NE(go->GetComponent<tmBatchObject>()->BatchInstance(), nullptr);
    EXPECT_EQ(go->GetComponent<tmBatchObject>()->BatchInstance()->Material(), second);
    // Without a material there is nothing to batch by, so the mesh leaves and its instance becomes
    // null.
    mesh->SetCurrentMaterial(nullptr);
    EXPECT_FALSE(mesh->BatchObjectIsActive());
    EXPECT_EQ(go->GetComponent<tmBatchObject>()->BatchInstance(), nullptr);
}

TEST_F(TextureTest, ATextureRenderMakesItsBatchObjectWhenItRebuilds) {
    GameObject* go = GameObject::Create("Render");
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* render = go->AddComponent<tmTextureRender>();
    // The object has no batch object before this call. The one that Rebuild makes has type None,
    // so it joins no batch and the render draws on its own.
    render->Rebuild();
    ASSERT_NE(render->batchObject.Get(), nullptr);
    EXPECT_EQ(render->batchObject->batchingType, tmBatchingType::None);
    EXPECT_EQ(render->batchObject->BatchInstance(), nullptr);
}

}  // namespace
}  // namespace legacy_ui
