#pragma once
// Tweens the size value of a layout cell and relays out the layouter that holds the cell. Without a cell
// nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ILayoutCellTarget.h"
#include "legacy_ui/tweens/targets/ILayouterTarget.h"

namespace legacy_ui {

class TweenGUICellSize : public Tweener {
  public:
    float beginSize = 0.0f;
    float endSize = 0.0f;
    /// The cell; a component of the scene.
    engine::Ref<ILayoutCellTarget> target;
    /// Found when the component wakes: the first layouter above the cell that is a root.
    engine::Ref<ILayouterTarget> rootLayouter;
    /// Found when the component wakes: the layouter on the cell's parent.
    engine::Ref<ILayouterTarget> targetCellLayouter;

    ILayoutCellTarget* Target() const { return target.Get(); }
    /// Sets the cell and finds both layouters again.
    void SetTarget(ILayoutCellTarget* cell);

  protected:
    void Awake() override;
    void TweenUpdateRuntime(float eased, bool isFinished) override;

  private:
    void FindLayouters();
};

/// "LegacyUI.TweenGUICellSize".
void DescribeType(lang::TypeBuilder<TweenGUICellSize>& t);

}  // namespace legacy_ui
