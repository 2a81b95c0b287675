#pragma once
// Overrides the sizes its object asks of a layout (priority 1 unless set, so above the graphics' own);
// a value below 0 leaves that size to the others. ignoreLayout takes the object out of its parent's
// layout group.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement {
  public:
    LayoutElement() = default;

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int p) { layoutPriority_ = p; }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }

  private:
    friend void DescribeType(lang::TypeBuilder<LayoutElement>& t);

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

/// "Engine.LayoutElement": ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
/// flexibleWidth, flexibleHeight, layoutPriority.
void DescribeType(lang::TypeBuilder<LayoutElement>& t);

}  // namespace engine
