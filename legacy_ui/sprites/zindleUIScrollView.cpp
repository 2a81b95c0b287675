/*
 * Moves a scroll view's container and tells the listeners, and describes the component and its
 * axes to the type system.
 */
#include "legacy_ui/sprites/zindleUIScrollView.h"

#include "platform/engine/core/Transform.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void zindleUIScrollView::MoveContent(const engine::Vector3& localPosition) {
    if (engine::Transform* container = contentContainer.Get()) container->SetLocalPosition(localPosition);
    // Raised last, so a listener that reads the container sees the new position; without a
    // container it is raised all the same.
    onContentPositionChange_.Raise();
}

void DescribeType(lang::TypeBuilder<zindleUIScrollView::ScrollAxes>& t) {
    using A = zindleUIScrollView::ScrollAxes;
    t.Named("LegacyUI.zindleUIScrollView+ScrollAxes")
        .Value("Horizontal", A::Horizontal)
        .Value("Vertical", A::Vertical)
        .Value("ByZ", A::ByZ);
}

void DescribeType(lang::TypeBuilder<zindleUIScrollView>& t) {
    t.Named("LegacyUI.zindleUIScrollView")
        .Base<engine::Behaviour>()
        .Field("scrollAxes", &zindleUIScrollView::scrollAxes)
        .Field("contentContainer", &zindleUIScrollView::contentContainer)
        .Field("contentLength", &zindleUIScrollView::contentLength);
}

}  // namespace legacy_ui
