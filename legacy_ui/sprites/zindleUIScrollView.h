#pragma once
// The part of the toolkit's scroll view that its scroll bar reads: the axis it scrolls, the container that
// moves with the content, the content's length, and the event raised each time the content moves. Moving
// the content by dragging is not part of this component; MoveContent moves it. Main thread only.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Event.h"

namespace engine {
class Transform;
}  // namespace engine

namespace legacy_ui {

class zindleUIScrollView : public engine::Behaviour {
  public:
    enum class ScrollAxes : int32_t { Horizontal = 0, Vertical = 1, ByZ = 2 };

    ScrollAxes scrollAxes = ScrollAxes::Vertical;
    /// Moves with the content; scrolling forward moves it to negative local x (y).
    engine::Ref<engine::Transform> contentContainer;
    /// How far the content scrolls, in local units.
    float contentLength = 0.0f;

    /// Raised after every move of the content.
    lang::Event<>& OnContentPositionChange() { return onContentPositionChange_; }
    /// Puts the container at `localPosition` and raises OnContentPositionChange.
    void MoveContent(const engine::Vector3& localPosition);

  private:
    lang::Event<> onContentPositionChange_;
};

/// "LegacyUI.zindleUIScrollView" and its axes.
void DescribeType(lang::TypeBuilder<zindleUIScrollView::ScrollAxes>& t);
void DescribeType(lang::TypeBuilder<zindleUIScrollView>& t);

}  // namespace legacy_ui
