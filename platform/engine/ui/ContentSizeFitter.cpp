/*
 * Resizes an object's own rectangle to the minimum or preferred size that LayoutUtility reports
 * for it. The two layout calls arrive here as axis 0 for the width and axis 1 for the height, and
 * each axis follows its own fit mode, so one can be fitted while the other is left alone.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Type.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // Returns before the rectangle is looked up, so an unconstrained axis keeps the size it
    // already has.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void DescribeType(lang::TypeBuilder<FitMode>& t) {
    t.Named("Engine.ContentSizeFitter.FitMode")
        .Value("Unconstrained", FitMode::Unconstrained)
        .Value("MinSize", FitMode::MinSize)
        .Value("PreferredSize", FitMode::PreferredSize);
}

void DescribeType(lang::TypeBuilder<ContentSizeFitter>& t) {
    t.Named("Engine.ContentSizeFitter")
        .Base<Behaviour>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

}  // namespace engine
