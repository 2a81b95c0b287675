#pragma once
// The render of a particle system: it counts in its main collection from waking until it is destroyed, and
// its shared material is named after the source and the collections and shows only the texture's rectangle
// of the atlas (as the main texture's offset and scale). With useRenderQueue its render queue keeps its
// materials apart from those of other queues.

#include <cstdint>

#include "legacy_ui/textures/tmTextureRenderBase.h"

namespace legacy_ui {

class tmParticleSystemRender : public tmTextureRenderBase {
  public:
    bool useRenderQueue = false;
    int32_t renderQueue = 0;

    void Rebuild() override;

  protected:
    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<engine::Material> MaterialInstance(
        const std::shared_ptr<engine::Material>& source,
        const std::shared_ptr<tmTextureCollectionPlatform>& main,
        const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) override;
    int32_t RenderQueue() const override {
        return useRenderQueue ? renderQueue : tmManager::kDefaultRenderQueue;
    }
};

/// "LegacyUI.tmParticleSystemRender".
void DescribeType(lang::TypeBuilder<tmParticleSystemRender>& t);

}  // namespace legacy_ui
