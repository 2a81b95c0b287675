#pragma once
// The sizes an object asks of a layout, combined from its ILayoutElement components (the enabled ones):
// the one of highest priority with a value of 0 or more decides; the largest value wins among equals.
// Axis 0 is the width, 1 the height. The preferred size is never below the minimum.

namespace engine {

class RectTransform;

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    /// Whether a LayoutElement asks the layout groups to leave the object alone.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
