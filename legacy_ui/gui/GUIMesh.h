#pragma once
// Fits any rendered mesh into a layout cell: moves it to the cell's anchor and scales it so its measured
// size fills the cell (uniformly by the tighter side, or per axis). The size is measured once, from the
// renderer's world bounds divided by the world scale. An axis measuring zero keeps its scale. Main thread.

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace legacy_ui {

class GUIMesh : public engine::Behaviour, public ILayoutCellHandler {
  public:
    /// The renderer measured; none: the one on the own object.
    engine::Ref<engine::Renderer> meshRenderer;
    bool isUniformScale = true;
    engine::Vector3 cachedMeshDimensions;

    /// Measured while (nearly) zero and a renderer exists, then kept.
    engine::Vector3 CachedMeshDimensions();
    engine::Transform* CachedTransform() const;
    void InitRendererReference();
    void RepositionForCell(const LayoutCellInfo& info) override;

  protected:
    void Awake() override { InitRendererReference(); }

  private:
    engine::Ref<engine::Renderer> cachedRenderer_;
};

/// "LegacyUI.GUIMesh".
void DescribeType(lang::TypeBuilder<GUIMesh>& t);

}  // namespace legacy_ui
