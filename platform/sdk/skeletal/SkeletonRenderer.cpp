/*
 * Draws the whole skeleton from its world pose unless an active separator has taken over.
 * GetBounds and Submit make the same two checks, so the box shrinks to a point exactly when
 * drawing is handed away. Both ask for the pose only after those checks.
 */
#include "platform/sdk/skeletal/SkeletonRenderer.h"

#include "platform/engine/core/Transform.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonDrawing.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"

namespace sdk {

SkeletonAnimation* SkeletonRenderer::Animation() const {
    return GetComponent<SkeletonAnimation>();
}

bool SkeletonRenderer::IsSeparated() const {
    const SkeletonRenderSeparator* separator = GetComponent<SkeletonRenderSeparator>();
    return separator && separator->IsActiveAndEnabled();
}

engine::Bounds SkeletonRenderer::GetBounds() const {
    const SkeletonAnimation* animation = Animation();
    const engine::Vector3 origin = GetTransform()->Position();
    if (!animation || IsSeparated()) return engine::Bounds(origin, engine::Vector3::zero);
    return detail::PoseBounds(animation->WorldPose(), origin);
}

void SkeletonRenderer::Submit(const engine::DrawContext& context) {
    const SkeletonAnimation* animation = Animation();
    if (!animation || IsSeparated()) return;
    const std::vector<SlotPose> poses = animation->WorldPose();
    const engine::Vector3 origin = GetTransform()->Position();
    // The empty test comes first because an empty pose still has a box, a point at the object,
    // that could pass the visibility test. The object's z feeds the sort key as its depth.
    if (poses.empty() || !context.Sees(detail::PoseBounds(poses, origin))) return;
    detail::SubmitPoses(context, KeyAt(context, origin.z), poses, *animation, GetSharedMaterial(),
                        GetInstanceID());
}

void DescribeType(lang::TypeBuilder<SkeletonRenderer>& t) {
    t.Named("Sdk.SkeletonRenderer").Base<engine::Renderer>();
}

}  // namespace sdk
