#pragma once
// Sizes its own RectTransform to what its object asks of a layout (its layout group, text or image): the
// minimum or the preferred size on each axis, or leaves the axis alone (Unconstrained).

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Behaviour, public ILayoutController {
  public:
    ContentSizeFitter() = default;

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) { verticalFit_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

  private:
    friend void DescribeType(lang::TypeBuilder<ContentSizeFitter>& t);

    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

/// "Engine.ContentSizeFitter": horizontalFit, verticalFit.
void DescribeType(lang::TypeBuilder<ContentSizeFitter>& t);
void DescribeType(lang::TypeBuilder<FitMode>& t);

}  // namespace engine
