/*
 * Blends a layout cell's size between two values and has the layouter on the cell's parent update
 * after each change. The layouters are looked up at wake and again in SetTarget, so the per-frame
 * step only reads stored references.
 */
#include "legacy_ui/tweens/TweenGUICellSize.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenGUICellSize::SetTarget(ILayoutCellTarget* cell) {
    target = cell;
    // Cleared first because FindLayouters writes only what it finds; otherwise the previous cell's
    // layouters would stay.
    rootLayouter = nullptr;
    targetCellLayouter = nullptr;
    FindLayouters();
}

void TweenGUICellSize::FindLayouters() {
    auto* cell = dynamic_cast<engine::Component*>(target.Get());
    if (!cell) return;
    engine::Transform* parent = cell->GetTransform()->Parent();
    if (parent) targetCellLayouter = parent->GetComponent<ILayouterTarget>();
    // The walk starts at the parent itself, so one layouter can fill both references.
    for (engine::Transform* above = parent; above; above = above->Parent()) {
        for (ILayouterTarget* layouter : above->GetComponents<ILayouterTarget>()) {
            if (layouter->IsRootLayouter()) {
                rootLayouter = layouter;
                return;
            }
        }
    }
}

void TweenGUICellSize::Awake() {
    Tweener::Awake();
    FindLayouters();
}

void TweenGUICellSize::TweenUpdateRuntime(float eased, bool) {
    ILayoutCellTarget* cell = target.Get();
    if (!cell) return;
    // From 100 to 200, an eased value of 0.25 gives 125.
    cell->SetSizeValue(beginSize + (endSize - beginSize) * eased);
    if (ILayouterTarget* layouter = targetCellLayouter.Get()) layouter->UpdateLayout();
}

void DescribeType(lang::TypeBuilder<TweenGUICellSize>& t) {
    t.Named("LegacyUI.TweenGUICellSize")
        .Base<Tweener>()
        .Field("beginSize", &TweenGUICellSize::beginSize)
        .Field("endSize", &TweenGUICellSize::endSize)
        .Field("target", &TweenGUICellSize::target)
        .Field("rootLayouter", &TweenGUICellSize::rootLayouter)
        .Field("targetCellLayouter", &TweenGUICellSize::targetCellLayouter);
}

}  // namespace legacy_ui
