#pragma once
// Runs the layout of a tree of rectangles: what every element asks for (children before parents) and then
// where every controller puts its children (parents before children), the widths first, then the heights,
// which may depend on them (wrapped text). The canvas update runs it over every canvas each frame; call
// ForceRebuildLayoutImmediate to read the results at once after a change.

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    /// Lays out `layoutRoot` and everything below it now. Throws ArgumentNullException for null.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace engine
