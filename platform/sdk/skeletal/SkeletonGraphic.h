#pragma once
// Draws the SkeletonAnimation on its object on a canvas, as the SkeletonRenderer draws it in the world: the
// same attachments back to front with their colours and material overrides, laid out in the graphic's
// local units with the skeleton's origin at the RectTransform's pivot. The canvas draws it like any other
// graphic: at the canvas's sorting, times the CanvasGroup alpha, inside the masks. Attachments without a
// material of their own draw with the graphic's material; every attachment is multiplied by the graphic's
// colour (and a selectable's cross-fade tint).
//
// Size: one skeleton unit is referenceScale × the canvas's referencePixelsPerUnit canvas units, so at
// referenceScale 1 an attachment is as large as its sprite shown as a native-size Image.
//
// The animation advances as it does in the world; UI skeletons that must play while the game is paused set
// the animation's unscaledTime. A SkeletonRenderSeparator has no effect here: the graphic draws all parts.
// Hits fall on the RectTransform's rectangle. Main thread.

#include "platform/engine/ui/Graphic.h"
#include "platform/lang/Type.h"

namespace sdk {

class SkeletonAnimation;

class SkeletonGraphic : public engine::Graphic {
  public:
    SkeletonGraphic() = default;

    /// The animation on the same object, or null (then nothing is drawn).
    SkeletonAnimation* Animation() const;

    /// 1 unless set. Throws ArgumentOutOfRangeException unless above 0 and finite.
    float ReferenceScale() const { return referenceScale_; }
    void SetReferenceScale(float scale);
    /// Canvas units per skeleton unit now: referenceScale × the canvas's reference pixels per unit (100
    /// outside a canvas).
    float MeshScale() const;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    friend void DescribeType(lang::TypeBuilder<SkeletonGraphic>& t);

    float referenceScale_ = 1.0f;
};

/// "Sdk.SkeletonGraphic": referenceScale (and the Graphic's fields).
void DescribeType(lang::TypeBuilder<SkeletonGraphic>& t);

}  // namespace sdk
