#pragma once
// Private to the skeletal module: how the skeleton renderers turn posed attachments into draw items.
// Each attachment is its sprite stretched over the attachment's width x height, centred on the attachment's
// origin and placed by its world transform; its colour is the pose's colour (slot times skeleton) times its
// material's colours.

#include <memory>
#include <span>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/render/DrawContext.h"
#include "platform/engine/render/Material.h"
#include "platform/sdk/skeletal/Skeleton.h"

namespace sdk {

class SkeletonAnimation;

namespace detail {

/// The world box around the attachments' quads; a point box at `origin` when there are none.
engine::Bounds PoseBounds(std::span<const SlotPose> poses, const engine::Vector3& origin);

/// Adds one quad per attachment, in the order given, all under `key` so they keep that order. Attachments
/// whose sprite cannot be loaded are left out (the sprite loader logs them). A material name the animation
/// has no material for draws with `fallback` (null: the plain look).
void SubmitPoses(const engine::DrawContext& context, const engine::SortKey& key, std::span<const SlotPose> poses,
                 const SkeletonAnimation& animation, const std::shared_ptr<engine::Material>& fallback, int source);

}  // namespace detail
}  // namespace sdk
