#pragma once
// The texture render of one object: while enabled it counts in its collections (so their atlases stay
// loaded), and a rebuild gives its renderer the shared material and its mesh filter the remapped mesh.
// Objects drawn this way are texture-batch members: the colour tween leaves their renderer switch alone.
// Disabled, it leaves its batch.

#include "legacy_ui/textures/tmTextureRenderBase.h"
#include "legacy_ui/tweens/targets/ITextureBatchMember.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

class tmBatchObject;

class tmTextureRender : public tmTextureRenderBase, public ITextureBatchMember {
  public:
    /// Its object's batch membership, made (on the object) at the first rebuild when missing; with batching
    /// type None it changes nothing.
    engine::Ref<tmBatchObject> batchObject;

    /// UpdateMaterial, BuildMesh, then the batch object rebuilds (joins the batch of its new material).
    void Rebuild() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// "LegacyUI.tmTextureRender".
void DescribeType(lang::TypeBuilder<tmTextureRender>& t);

}  // namespace legacy_ui
