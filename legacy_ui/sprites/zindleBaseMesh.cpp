/*
 * Gives a component a mesh of its own and a renderer, and keeps its batch membership in step with
 * both. The setters write to the mesh from CachedMesh and then call MarkMeshModified, which joins
 * or leaves the batch or reports the change to it; a new material takes the same path through
 * MarkMaterialModified. Separately, Update turns transform changes into totalShift and tells the
 * subclass through RoundShiftChanged.
 */
#include "legacy_ui/sprites/zindleBaseMesh.h"

#include "legacy_ui/sprites/ZindleRoundShiftExtentions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
// Compared with a squared length, so shifts less than about 0.00001 units apart count as equal.
constexpr float kShiftEpsilon = 1e-10f;
}  // namespace

engine::MeshFilter* zindleBaseMesh::CachedMeshFilter() {
    if (!meshFilter_.Get()) {
        engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
        if (!filter && GetGameObject()) filter = GetGameObject()->AddComponent<engine::MeshFilter>();
        meshFilter_ = filter;
    }
    return meshFilter_.Get();
}

engine::MeshRenderer* zindleBaseMesh::CachedRenderer() {
    if (!renderer_.Get()) {
        engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
        if (!renderer && GetGameObject()) renderer = GetGameObject()->AddComponent<engine::MeshRenderer>();
        renderer_ = renderer;
    }
    return renderer_.Get();
}

engine::Transform* zindleBaseMesh::CachedTransform() const {
    return GetTransform();
}

// Getters come through here as well as setters, so even a read can replace a foreign mesh in the
// filter with a new, empty one. ownMesh_ keeps the result alive; do not hold the raw pointer
// across calls that may swap the mesh.
engine::Mesh* zindleBaseMesh::CachedMesh() {
    engine::MeshFilter* filter = CachedMeshFilter();
    if (!filter) return nullptr;
    // A copy of the object shares the original's mesh through its filter: it makes its own before writing.
    if (!ownMesh_ || filter->GetSharedMesh() != ownMesh_) {
        ownMesh_ = std::make_shared<engine::Mesh>();
        ownMesh_->SetName(Name());
        ownMesh_->MarkDynamic();
        filter->SetSharedMesh(ownMesh_);
    }
    return ownMesh_.get();
}

void zindleBaseMesh::MeshClear() {
    if (engine::Mesh* mesh = CachedMesh()) mesh->Clear();
    MarkMeshModified();
}

const std::vector<engine::Vector3>& zindleBaseMesh::MeshVertices() {
    // Gives the returned reference something lasting to bind to when there is no mesh; a local
    // vector would be gone by the time the caller reads it.
    static const std::vector<engine::Vector3> none;
    engine::Mesh* mesh = CachedMesh();
    return mesh ? mesh->Vertices() : none;
}

void zindleBaseMesh::SetMeshVertices(std::vector<engine::Vector3> vertices) {
    if (engine::Mesh* mesh = CachedMesh()) mesh->SetVertices(std::move(vertices));
    MarkMeshModified();
}

std::vector<engine::Color32> zindleBaseMesh::MeshColors32() {
    engine::Mesh* mesh = CachedMesh();
    return mesh ? mesh->Colors32() : std::vector<engine::Color32>();
}

void zindleBaseMesh::SetMeshColors32(const std::vector<engine::Color32>& colors) {
    if (engine::Mesh* mesh = CachedMesh()) mesh->SetColors32(colors);
    MarkMeshModified();
}

const std::vector<engine::Vector2>& zindleBaseMesh::MeshUV() {
    static const std::vector<engine::Vector2> none;
    engine::Mesh* mesh = CachedMesh();
    return mesh ? mesh->Uv() : none;
}

void zindleBaseMesh::SetMeshUV(std::vector<engine::Vector2> uv) {
    if (engine::Mesh* mesh = CachedMesh()) mesh->SetUv(std::move(uv));
    MarkMeshModified();
}

const std::vector<int>& zindleBaseMesh::MeshTriangles() {
    static const std::vector<int> none;
    engine::Mesh* mesh = CachedMesh();
    return mesh ? mesh->Triangles() : none;
}

void zindleBaseMesh::SetMeshTriangles(std::vector<int> triangles) {
    if (engine::Mesh* mesh = CachedMesh()) mesh->SetTriangles(std::move(triangles));
    MarkMeshModified();
}

void zindleBaseMesh::MeshRecalculateBounds() {
    if (engine::Mesh* mesh = CachedMesh()) mesh->RecalculateBounds();
}

engine::Bounds zindleBaseMesh::MeshBounds() {
    engine::Mesh* mesh = CachedMesh();
    return mesh ? mesh->GetBounds() : engine::Bounds();
}

void zindleBaseMesh::SetMeshBounds(const engine::Bounds& bounds) {
    if (engine::Mesh* mesh = CachedMesh()) mesh->SetBounds(bounds);
    MarkMeshModified();
}

std::shared_ptr<engine::Material> zindleBaseMesh::CurrentMaterial() {
    engine::MeshRenderer* renderer = CachedRenderer();
    return renderer ? renderer->GetSharedMaterial() : nullptr;
}

void zindleBaseMesh::SetCurrentMaterial(std::shared_ptr<engine::Material> material) {
    engine::MeshRenderer* renderer = CachedRenderer();
    // Materials are compared by pointer, not by content, and setting the same one again does not
    // disturb the batch.
    if (renderer && renderer->GetSharedMaterial() != material) {
        renderer->SetSharedMaterial(std::move(material));
        MarkMaterialModified();
    }
}

IZindleBatchMember* zindleBaseMesh::BatchObject() {
    // The flag is separate from the reference so that a failed lookup is remembered too, and
    // objects without a batch member are not searched again on every mesh write.
    if (!batchObjectInitialized_) {
        batchObjectInitialized_ = true;
        batchObject_ = GetComponent<IZindleBatchMember>();
    }
    return batchObject_.Get();
}

void zindleBaseMesh::UpdateBatchObjectIsActive() {
    IZindleBatchMember* batch = BatchObject();
    // Reads the cached references directly, because CachedMeshFilter and CachedRenderer would add
    // missing components just to answer the question. Until those have been fetched the object
    // counts as inactive.
    engine::MeshFilter* filter = meshFilter_.Get();
    engine::MeshRenderer* renderer = renderer_.Get();
    const bool active =
        batch && filter && filter->GetSharedMesh() && renderer && renderer->GetSharedMaterial();
    if (active == batchObjectIsActive_) return;
    // Stored before Batch or Unbatch runs, so a nested call made from there already sees the new
    // state.
    batchObjectIsActive_ = active;
    if (active)
        batch->Batch();
    else if (batch)
        batch->Unbatch();
}

void zindleBaseMesh::MarkMeshModified() {
    const bool wasActive = batchObjectIsActive_;
    UpdateBatchObjectIsActive();
    // A mesh that joined during the update above has just had Batch called and needs no change
    // report. An active flag also implies that BatchObject is not null.
    if (wasActive && batchObjectIsActive_) BatchObject()->MeshChanged();
}

void zindleBaseMesh::MarkMaterialModified() {
    const bool wasActive = batchObjectIsActive_;
    UpdateBatchObjectIsActive();
    if (wasActive && batchObjectIsActive_) BatchObject()->MaterialChanged();
}

void zindleBaseMesh::Awake() {
    // Fetching both here fills the references that UpdateBatchObjectIsActive reads without
    // creating them.
    CachedMeshFilter();
    CachedRenderer();
}

void zindleBaseMesh::Update() {
    // While snapping is off the transform's change flag is left alone, so this method does not use
    // up moves made in the meantime.
    if (!IsRoundShiftActive()) return;
    engine::Transform* transform = GetTransform();
    if (!transform || !transform->HasChanged()) return;
    // Left set, the flag would make the shift be computed again every frame for an object that has
    // stopped moving.
    transform->SetHasChanged(false);
    const engine::Vector2 shift = ZindleRoundShiftExtentions::RoundShift(transform, true);
    const engine::Vector3 next(shift.x, shift.y, 0.0f);
    // A step of 0.000005 on x squares to 2.5e-11 and is dropped; one of 0.0001 squares to 1e-8 and
    // goes through to RoundShiftChanged.
    if ((next - totalShift).SqrMagnitude() < kShiftEpsilon) return;
    totalShift = next;
    RoundShiftChanged();
}

void DescribeType(lang::TypeBuilder<zindleBaseMesh>& t) {
    t.Named("LegacyUI.zindleBaseMesh")
        .Base<engine::Behaviour>()
        .Field("isRoundShiftDisabled", &zindleBaseMesh::isRoundShiftDisabled)
        .Field("totalShift", &zindleBaseMesh::totalShift);
}

}  // namespace legacy_ui
