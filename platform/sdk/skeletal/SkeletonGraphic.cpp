/*
 * Turns a skeleton's local pose into textured quads for a canvas mesh. OnPopulateMesh copies the
 * pose, scales it by MeshScale, has detail::PoseQuads make quads of it and passes them on in the
 * order they come, with the tint multiplied into each colour. Without an animation or any posed
 * slot it adds nothing.
 */
#include "platform/sdk/skeletal/SkeletonGraphic.h"

#include <cmath>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonDrawing.h"

namespace sdk {

SkeletonAnimation* SkeletonGraphic::Animation() const {
    return GetComponent<SkeletonAnimation>();
}

void SkeletonGraphic::SetReferenceScale(float scale) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too; isfinite then stops infinity.
    if (!(scale > 0.0f) || !std::isfinite(scale))
        throw lang::ArgumentOutOfRangeException(
            "scale", "SkeletonGraphic: the reference scale must be above 0 and finite.");
    referenceScale_ = scale;
}

float SkeletonGraphic::MeshScale() const {
    const engine::Canvas* canvas = GetCanvas();
    return referenceScale_ * (canvas ? canvas->ReferencePixelsPerUnit() : 100.0f);
}

void SkeletonGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    const SkeletonAnimation* animation = Animation();
    if (!animation) return;
    std::vector<SlotPose> poses = animation->LocalPose();
    if (poses.empty()) return;
    const float s = MeshScale();
    const engine::Matrix4x4 toCanvas =
        engine::Matrix4x4::TRS(engine::Vector3::zero, engine::Quaternion::identity, {s, s, 1.0f});
    // Multiplying from the left applies the scale after the slot's own transform, so offsets from
    // the origin grow along with the attachments: at s = 100 a slot 0.5 units out lands 50 canvas
    // units out.
    for (SlotPose& pose : poses) pose.transform = toCanvas * pose.transform;
    const engine::Color tint = TintColor();
    for (const detail::AttachmentQuad& quad : detail::PoseQuads(poses, *animation, GetMaterial())) {
        vh.UseTexture(quad.texture);
        vh.AddQuad(quad.corners, quad.uv, engine::Color32(quad.color * tint));
    }
}

void DescribeType(lang::TypeBuilder<SkeletonGraphic>& t) {
    t.Named("Sdk.SkeletonGraphic")
        .Base<engine::Graphic>()
        .Field("referenceScale", &SkeletonGraphic::referenceScale_);
}

}  // namespace sdk
