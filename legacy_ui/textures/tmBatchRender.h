#pragma once
// The render of a batched mesh: while enabled it counts in its collections; a rebuild brings only the shared
// material up to date (the batch owns the mesh).

#include "legacy_ui/textures/tmTextureRenderBase.h"

namespace legacy_ui {

class tmBatchRender : public tmTextureRenderBase {
  public:
    void Rebuild() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// "LegacyUI.tmBatchRender".
void DescribeType(lang::TypeBuilder<tmBatchRender>& t);

}  // namespace legacy_ui
