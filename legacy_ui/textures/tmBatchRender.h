#pragma once
// The render of a batched mesh: while enabled it counts in its collections; a rebuild brings only the shared
// material up to date (the batch owns the mesh). A mesh that cannot be read back (one only a batch reads,
// MarkNotReadable) is retain-counted by the renders that draw it: enabled renders retain it, and when the
// last one lets go its data is released (the entry stays, at 0).

#include <cstdint>
#include <memory>

#include "legacy_ui/textures/tmTextureRenderBase.h"

namespace legacy_ui {

class tmBatchRender : public tmTextureRenderBase {
  public:
    void Rebuild() override;

    /// Marks `mesh` as not readable: only its maker reads it, so the renders retain-count it.
    static void MarkNotReadable(const std::shared_ptr<engine::Mesh>& mesh);
    static bool IsReadable(const engine::Mesh& mesh);
    /// Adds 1 to the mesh's count (from 0).
    static void RetainMesh(const std::shared_ptr<engine::Mesh>& mesh);
    /// Takes 1 off; when the count was 1 the mesh's data is released. A mesh never retained: nothing.
    static void ReleaseMesh(const std::shared_ptr<engine::Mesh>& mesh);
    /// The count, 0 for a mesh never retained.
    static int32_t MeshRetainCount(const engine::Mesh& mesh);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<engine::Mesh> retained_;  ///< the mesh this render retained when it was enabled
};

/// "LegacyUI.tmBatchRender".
void DescribeType(lang::TypeBuilder<tmBatchRender>& t);

}  // namespace legacy_ui
