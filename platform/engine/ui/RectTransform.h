#pragma once
// The rectangle of a user-interface object, laid out in its parent's rectangle. Added beside the object's
// Transform (every UI component adds one when missing); it writes the Transform's local x and y, so the
// usual world matrix places what is drawn.
//
// Anchors are fractions of the parent's rectangle (0, 0 its lower left, 1, 1 its upper right). The
// object's pivot (a fraction of its own rectangle) sits at anchoredPosition from the point between the
// anchors that the pivot picks; the object's size is the anchors' span of the parent plus sizeDelta. With
// both anchors at one point sizeDelta is simply the size. offsetMin and offsetMax are the lower-left and
// upper-right corners measured from the anchors. Without a parent RectTransform the parent's rectangle is
// a point at the parent's origin.
//
// Moving the Transform's local position directly moves anchoredPosition by the same amount, and a parent's
// new size moves and sizes its children at the next canvas update (every frame before drawing, or
// Canvas::ForceUpdateCanvases). Main thread.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    /// Its object's RectTransform, added when missing. Throws ArgumentNullException for null.
    static RectTransform* Of(GameObject* object);
    /// A new object `name` under `parent` (local values kept) with a RectTransform. Throws
    /// ArgumentNullException for a null parent.
    static RectTransform* CreateChild(Component* parent, const std::string& name);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    /// Keeps anchoredPosition: the rectangle moves around the pivot.
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 OffsetMin() const;
    /// Keeps the upper-right corner.
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    /// Keeps the lower-left corner.
    void SetOffsetMax(Vector2 offset);

    /// The rectangle in its own local space: the pivot is the origin.
    Rect GetRect() const;
    /// Corners in local space, then in world space: lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    /// Sets the size along one axis, keeping the anchors (sizeDelta follows).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` in from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent object's RectTransform, or null.
    RectTransform* ParentRect() const;
    /// Writes the local position from the current values (and the parent's rectangle), then does the same
    /// for every RectTransform below.
    void ForceUpdateRectTransforms();

  private:
    friend class Canvas;
    friend class CanvasSystem;
    friend void DescribeType(lang::TypeBuilder<RectTransform>& t);

    /// Takes a move of the Transform made by someone else into anchoredPosition.
    void AdoptMoves() const;
    /// Writes the local position for a parent rectangle.
    void Apply(const Rect& parentRect);
    void ApplyTree(const Rect& parentRect);
    Rect RectIn(const Rect& parentRect) const;
    Rect ParentRectValue() const;
    void Changed(bool sizeChanged);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 written_;  ///< the local x, y it wrote last
    mutable bool hasWritten_ = false;
    bool drivenByCanvas_ = false;  ///< a root canvas places it
};

/// "Engine.RectTransform": anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
void DescribeType(lang::TypeBuilder<RectTransform>& t);

}  // namespace engine
