#pragma once
// Draws the SkeletonAnimation on its object in world space, through the engine's draw lists: every
// attachment back to front, at this renderer's sorting layer and order (its material, the Renderer's, is
// what attachment materials without a material of their own draw with). Mirroring the object (a negative
// scale) mirrors the drawing. While an enabled SkeletonRenderSeparator is on the same object, the
// separator's parts renderers draw the skeleton and this one draws nothing. Main thread.

#include "platform/engine/render/Renderer.h"
#include "platform/lang/Type.h"

namespace sdk {

class SkeletonAnimation;

class SkeletonRenderer : public engine::Renderer {
  public:
    SkeletonRenderer() = default;

    /// The animation on the same object, or null (then nothing is drawn).
    SkeletonAnimation* Animation() const;
    /// True while a separator on the object hands the drawing to its parts renderers.
    bool IsSeparated() const;

    /// The box around the posed attachments (a point at the object without any).
    engine::Bounds GetBounds() const override;

  protected:
    void Submit(const engine::DrawContext& context) override;
};

/// "Sdk.SkeletonRenderer" (the Renderer fields).
void DescribeType(lang::TypeBuilder<SkeletonRenderer>& t);

}  // namespace sdk
