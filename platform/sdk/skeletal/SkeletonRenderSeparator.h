#pragma once
// Splits a SkeletonAnimation (on the same object) into parts drawn by separate renderers, so parts of one
// skeleton can sit at different sorting orders (a head in front of a weapon, the body behind it). Part i of
// the animation's WorldPoseParts goes to PartsRenderers()[i]; parts without a renderer are not drawn. While
// the separator is enabled, the object's own SkeletonRenderer draws nothing. Main thread.

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"
#include "platform/lang/Type.h"
#include "platform/sdk/skeletal/Skeleton.h"

namespace sdk {

class SkeletonAnimation;
class SkeletonRenderSeparator;

/// Draws one part of a separated skeleton, as the SkeletonRenderer draws a whole one, at its own sorting
/// layer and order; the attachments keep their world places, its own object's z gives the depth. Lives on a
/// child object of the separator's.
class SkeletonPartsRenderer : public engine::Renderer {
  public:
    SkeletonPartsRenderer() = default;

    /// The separator it belongs to, or null.
    SkeletonRenderSeparator* Separator() const { return separator_.Get(); }
    /// Its part of the skeleton's world pose; empty when it has none.
    std::vector<SlotPose> Poses() const;

    /// The box around its part (a point at its object when the part is empty).
    engine::Bounds GetBounds() const override;

  protected:
    void Submit(const engine::DrawContext& context) override;

  private:
    friend class SkeletonRenderSeparator;
    engine::Ref<SkeletonRenderSeparator> separator_;
};

class SkeletonRenderSeparator : public engine::Behaviour {
  public:
    /// The animation on the same object, or null.
    SkeletonAnimation* Animation() const;
    /// A new renderer on a new child object ("<object> Part <n>"), added at the end of the list.
    SkeletonPartsRenderer* AddPartsRenderer();
    /// The renderers, part by part. Entries read null once their objects are destroyed; callers that remove
    /// a renderer take it out of the list too.
    std::vector<engine::Ref<SkeletonPartsRenderer>>& PartsRenderers() { return partsRenderers_; }
    const std::vector<engine::Ref<SkeletonPartsRenderer>>& PartsRenderers() const { return partsRenderers_; }

  private:
    std::vector<engine::Ref<SkeletonPartsRenderer>> partsRenderers_;
};

/// "Sdk.SkeletonPartsRenderer" (the Renderer fields: sortingLayerName, sortingOrder, material).
void DescribeType(lang::TypeBuilder<SkeletonPartsRenderer>& t);
void DescribeType(lang::TypeBuilder<SkeletonRenderSeparator>& t);

}  // namespace sdk
