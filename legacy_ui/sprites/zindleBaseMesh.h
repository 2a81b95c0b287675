#pragma once
// The base of the toolkit's sprites and text meshes: a mesh drawn by the engine's MeshRenderer from the
// object's MeshFilter (both are added when the object lacks them), typed access to that mesh, and the
// optional sub-unit snapping ("rounding shift") of the drawn vertices. The snapping runs only while neither
// globalDisableRoundShift nor isRoundShiftDisabled is set; then, each frame the transform reports a
// change, the fractional parts of the local x and y over the transform chain become totalShift and
// RoundShiftChanged runs. Main thread only.
//
// The engine's mesh keeps positions, triangles, one set of texture coordinates and colours; normals and
// second texture coordinates are kept by the subclasses and not drawn.

#include <memory>
#include <vector>

#include "legacy_ui/sprites/IZindleBatchMember.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace legacy_ui {

class zindleBaseMesh : public engine::Behaviour {
  public:
    /// Switches the snapping off for every toolkit mesh.
    static inline bool globalDisableRoundShift = true;

    bool isRoundShiftDisabled = true;
    /// What the snapping subtracts from every vertex (z is 0).
    engine::Vector3 totalShift;

    /// The object's filter and renderer, added when missing; fetched again after being destroyed.
    engine::MeshFilter* CachedMeshFilter();
    engine::MeshRenderer* CachedRenderer();
    engine::Transform* CachedTransform() const;
    /// The mesh this component made and gave to the filter (again when the filter holds another one).
    engine::Mesh* CachedMesh();
    const engine::Vector3& TotalShift() const { return totalShift; }
    /// Neither switch is set.
    bool IsRoundShiftActive() const { return !globalDisableRoundShift && !isRoundShiftDisabled; }

    // ---- Mesh access: writes go to CachedMesh.
    void MeshClear();
    const std::vector<engine::Vector3>& MeshVertices();
    void SetMeshVertices(std::vector<engine::Vector3> vertices);
    std::vector<engine::Color32> MeshColors32();
    void SetMeshColors32(const std::vector<engine::Color32>& colors);
    const std::vector<engine::Vector2>& MeshUV();
    void SetMeshUV(std::vector<engine::Vector2> uv);
    const std::vector<int>& MeshTriangles();
    /// Throws ArgumentException (from the mesh) for indices outside the vertices: set the vertices first.
    void SetMeshTriangles(std::vector<int> triangles);
    void MeshRecalculateBounds();
    engine::Bounds MeshBounds();
    void SetMeshBounds(const engine::Bounds& bounds);
    /// The renderer's shared material.
    std::shared_ptr<engine::Material> CurrentMaterial();
    /// Given to the renderer when it differs (then MarkMaterialModified).
    void SetCurrentMaterial(std::shared_ptr<engine::Material> material);

    // ---- Batching: the object's batch membership (IZindleBatchMember, a tmBatchObject), looked up on the
    // object on first use; without one nothing of this does anything.
    IZindleBatchMember* BatchObject();
    /// Whether the object is in its batch now (it has a mesh and a material).
    bool BatchObjectIsActive() const { return batchObjectIsActive_; }
    /// Recomputes that, and joins or leaves the batch when it changed.
    void UpdateBatchObjectIsActive();
    /// After every mesh write: the membership is updated, or the batch told the mesh changed.
    void MarkMeshModified();
    /// After a material change: a member moves to its new material's batch.
    void MarkMaterialModified();

  protected:
    zindleBaseMesh() = default;

    void Awake() override;
    /// The snapping step.
    void Update() override;
    /// totalShift changed.
    virtual void RoundShiftChanged() = 0;

  private:
    engine::Ref<engine::MeshFilter> meshFilter_;
    engine::Ref<IZindleBatchMember> batchObject_;
    bool batchObjectInitialized_ = false;
    bool batchObjectIsActive_ = false;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::shared_ptr<engine::Mesh> ownMesh_;
};

/// "LegacyUI.zindleBaseMesh".
void DescribeType(lang::TypeBuilder<zindleBaseMesh>& t);

}  // namespace legacy_ui
