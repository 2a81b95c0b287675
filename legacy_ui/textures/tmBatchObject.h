#pragma once
// Batching: the meshes of many objects drawn as one. An object takes part through its tmBatchObject: with
// batching type Dynamic or Skinning it joins a batch (tmBatchedInstance) of objects with the same material
// and type, whose merged mesh, in world space, one batch object with a tmBatchRender draws; the member's
// own renderer is switched off while it is batched and on again when it leaves. The batch remakes its mesh
// in its late step when a member joined, left, moved or changed. Types None and Static draw on their own
// (a statically batched object's merged mesh is made by the tools and named by staticBatchLink).
//
// tmBatchingManager finds or makes the batch: at most DYNAMIC_BATCHING_LIMIT members and VERTEX_LIMIT
// vertices each. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/assets/AssetLink.h"
#include "legacy_ui/sprites/IZindleBatchMember.h"
#include "legacy_ui/textures/tmSettings.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Matrix4x4.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class Renderer;
}  // namespace engine

namespace legacy_ui {

class tmBatchedInstance;

class tmBatchObject : public engine::Behaviour, public IZindleBatchMember {
  public:
    tmBatchingType batchingType = tmBatchingType::None;
    /// A statically batched object's merged mesh, made by the tools.
    framework::AssetLink staticBatchLink;

    /// The batch it is in, or null.
    tmBatchedInstance* BatchInstance() const { return instance_.Get(); }
    /// Dynamic and Skinning objects: joins a batch when it has a mesh and a material and is not in one.
    void Batch() override;
    /// Dynamic and Skinning objects: leaves its batch; others nothing.
    void Unbatch() override;
    /// Dynamic and Skinning objects: leaves and joins again (another material may put it in another batch);
    /// others nothing.
    void Rebuild();
    /// Its mesh or place changed: the batch remakes its mesh.
    void MeshChanged() override;
    /// Its material changed: it moves to the batch of its new material.
    void MaterialChanged() override { Rebuild(); }
    /// Whether the type joins batches.
    bool IsBatchable() const {
        return batchingType == tmBatchingType::Dynamic || batchingType == tmBatchingType::Skinning;
    }

    /// What the batch reads: the mesh and material on the object.
    std::shared_ptr<engine::Mesh> SourceMesh() const;
    std::shared_ptr<engine::Material> SourceMaterial() const;

  protected:
    void OnDisable() override { Unbatch(); }
    void OnDestroy() override { Unbatch(); }

  private:
    friend class tmBatchedInstance;
    engine::Ref<tmBatchedInstance> instance_;
};

/// One batch: its members and the merged mesh drawn by the tmBatchRender on its object.
class tmBatchedInstance : public engine::Behaviour {
  public:
    tmBatchingType batchingType = tmBatchingType::Dynamic;

    const std::shared_ptr<engine::Material>& Material() const { return material_; }
    size_t MemberCount() const;
    /// The vertices its members have now.
    int VertexCount() const;
    /// Whether `object` fits: same material and type, and within the limits with it.
    bool Accepts(const tmBatchObject& object) const;
    void Add(tmBatchObject& object);
    void Remove(tmBatchObject& object);
    /// Remakes the merged mesh at the next late step.
    void MarkDirty() { dirty_ = true; }
    /// Remakes it now.
    void RebuildMesh();

  protected:
    void LateUpdate() override;

  private:
    friend class tmBatchingManager;
    std::vector<engine::Ref<tmBatchObject>> members_;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<engine::Matrix4x4> poses_;  ///< each member's local-to-world matrix at the last remake
    bool dirty_ = true;
};

class tmBatchingManager {
  public:
    static constexpr int DYNAMIC_BATCHING_LIMIT = 1024;
    static constexpr int VERTEX_LIMIT = 65535;
    static constexpr int VERTEX_PER_FRAME_LIMIT = 1;

    /// A live batch that accepts `object`, else a new one (an object "tmBatch" with a tmBatchRender).
    static tmBatchedInstance* InstanceFor(const tmBatchObject& object);
    /// The live batches.
    static std::vector<tmBatchedInstance*> Instances();
};

/// "LegacyUI.tmBatchObject", "LegacyUI.tmBatchedInstance".
void DescribeType(lang::TypeBuilder<tmBatchObject>& t);
void DescribeType(lang::TypeBuilder<tmBatchedInstance>& t);

}  // namespace legacy_ui
