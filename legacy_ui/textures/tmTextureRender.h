#pragma once
// The texture render of one object: while enabled it counts in its collections (so their atlases stay
// loaded), and a rebuild gives its renderer the shared material and its mesh filter the remapped mesh.
// Objects drawn this way are texture-batch members: the colour tween leaves their renderer switch alone.

#include "legacy_ui/textures/tmTextureRenderBase.h"
#include "legacy_ui/tweens/targets/ITextureBatchMember.h"

namespace legacy_ui {

class tmTextureRender : public tmTextureRenderBase, public ITextureBatchMember {
  public:
    void Rebuild() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// "LegacyUI.tmTextureRender".
void DescribeType(lang::TypeBuilder<tmTextureRender>& t);

}  // namespace legacy_ui
