#pragma once
// Private to the skeletal module: how the skeleton renderers (world and UI) turn posed attachments into draw
// items. Each attachment is its sprite stretched over the attachment's width x height, centred on the
// attachment's origin and placed by its pose transform (world or canvas space); its colour is the pose's
// colour (slot times skeleton) times its material's colours.

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/DrawContext.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/sdk/skeletal/Skeleton.h"

namespace sdk {

class SkeletonAnimation;

namespace detail {

/// The world box around the attachments' quads; a point box at `origin` when there are none.
engine::Bounds PoseBounds(std::span<const SlotPose> poses, const engine::Vector3& origin);

/// One attachment ready to draw, in the space of the poses it was made from.
struct AttachmentQuad {
    std::shared_ptr<const engine::Texture2D> texture;
    /// Bottom-left, bottom-right, top-right, top-left.
    engine::Vector2 corners[4];
    engine::Rect uv;
    /// The pose's colour times its material's tint.
    engine::Color color;
};

/// One quad per attachment, in the order given. Attachments whose sprite cannot be loaded are left out (the
/// sprite loader logs them). A material name the animation has no material for draws with `fallback` (null:
/// the plain look). The world renderers and the UI graphic all draw through this.
std::vector<AttachmentQuad> PoseQuads(std::span<const SlotPose> poses, const SkeletonAnimation& animation,
                                      const std::shared_ptr<engine::Material>& fallback);

/// Adds PoseQuads (poses in world space) to the context's list, all under `key` so they keep their order.
void SubmitPoses(const engine::DrawContext& context, const engine::SortKey& key,
                 std::span<const SlotPose> poses, const SkeletonAnimation& animation,
                 const std::shared_ptr<engine::Material>& fallback, int source);

}  // namespace detail
}  // namespace sdk
