/*
 * Turns posed attachments into a bounding box or into textured quads for a draw list. Both paths
 * place an attachment's corners with the same helper, so box and picture agree on size and
 * position. Quads are built first, with sprite, material and colour resolved, and submitting then
 * passes them on in pose order.
 */
#include "platform/sdk/skeletal/SkeletonDrawing.h"

#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Sprites.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace sdk::detail {
namespace {

/// Corners of an attachment's quad in the pose's space: bottom-left, bottom-right, top-right, top-left.
void Corners(const SlotPose& pose, engine::Vector2 (&out)[4]) {
    // Half sizes centre the quad on the origin: width 2 and height 1 give corners at x ±1 and y
    // ±0.5.
    const float w = pose.attachment->width * 0.5f, h = pose.attachment->height * 0.5f;
    const engine::Vector3 local[4] = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        engine::Vector3 p = pose.transform.MultiplyPoint3x4(local[i]);
        out[i] = {p.x, p.y};
    }
}

}  // namespace

// Uses attachment sizes alone, so no sprite is loaded for it.
engine::Bounds PoseBounds(std::span<const SlotPose> poses, const engine::Vector3& origin) {
    engine::Bounds bounds(origin, engine::Vector3::zero);
    bool first = true;
    for (const SlotPose& pose : poses) {
        if (!pose.attachment) continue;
        engine::Vector2 corners[4];
        Corners(pose, corners);
        const float z = pose.transform(2, 3);
        for (const engine::Vector2& c : corners) {
            // The first corner replaces the starting box instead of extending it; otherwise
            // `origin` would be included, and a quad over x 5..7 with origin 0 would give 0..7.
            if (first)
                bounds = engine::Bounds({c.x, c.y, z}, engine::Vector3::zero);
            else
                bounds.Encapsulate(engine::Vector3(c.x, c.y, z));
            first = false;
        }
    }
    return bounds;
}

std::vector<AttachmentQuad> PoseQuads(std::span<const SlotPose> poses, const SkeletonAnimation& animation,
                                      const std::shared_ptr<engine::Material>& fallback) {
    std::vector<AttachmentQuad> quads;
    quads.reserve(poses.size());
    for (const SlotPose& pose : poses) {
        if (!pose.attachment || pose.attachment->sprite.empty()) continue;
        std::shared_ptr<engine::Sprite> sprite = engine::Sprites::Load(pose.attachment->sprite);
        if (!sprite) continue;
        std::shared_ptr<engine::Material> material = animation.FindMaterial(pose.material);
        // May still be null, in which case the sprite's own texture and the pose's colour are used
        // unchanged.
        if (!material) material = fallback;
        AttachmentQuad& quad = quads.emplace_back();
        quad.texture = material ? material->Shade(sprite->Texture()) : sprite->Texture();
        Corners(pose, quad.corners);
        quad.uv = sprite->UvRect();
        quad.color = material ? pose.color * material->Tint() : pose.color;
    }
    return quads;
}

void SubmitPoses(const engine::DrawContext& context, const engine::SortKey& key,
                 std::span<const SlotPose> poses, const SkeletonAnimation& animation,
                 const std::shared_ptr<engine::Material>& fallback, int source) {
    for (const AttachmentQuad& quad : PoseQuads(poses, animation, fallback))
        context.list->AddQuad(key, quad.texture, quad.corners, quad.uv, engine::Color32(quad.color), {},
                              source);
}

}  // namespace sdk::detail
