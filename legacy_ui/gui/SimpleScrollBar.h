#pragma once
// Moves a bar sprite along a track (from beginTransform to endTransform) to mirror how far a scroll view's
// content has scrolled. The track is measured when the layout places the bar's cell; the bar follows the
// view's content events while enabled. A view with no content length keeps the bar at the track's start.
// Main thread only.

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/sprites/zindleBaseSprite.h"
#include "legacy_ui/sprites/zindleUIScrollView.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class SimpleScrollBar : public engine::Behaviour, public ILayoutCellHandler {
  public:
    engine::Ref<zindleUIScrollView> scrollView;
    engine::Ref<engine::Transform> beginTransform;
    engine::Ref<engine::Transform> endTransform;
    engine::Ref<zindleBaseSprite> barSprite;
    /// The content scrolls the other way.
    bool isInversed = false;
    engine::Vector3 directionVector{1.0f, 0.0f, 0.0f};
    /// Track length less the bar's width, world units.
    float scrollLength = 0.0f;
    float barHalfSize = 0.0f;

    /// Measures the track (the cell itself is not used), then places the bar.
    void RepositionForCell(const LayoutCellInfo& info) override;
    void ScrollView_OnContentPositionChanged();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    lang::Subscription subscription_;
};

/// "LegacyUI.SimpleScrollBar".
void DescribeType(lang::TypeBuilder<SimpleScrollBar>& t);

}  // namespace legacy_ui
