/*
 * Hands the parts of one skeleton's pose to separate renderers, matched by position in the
 * separator's list. A parts renderer reaches the animation through its separator, looks up its own
 * index and takes the part at that index. Bounds and drawing both go through this lookup, so
 * reordering the list changes what a renderer draws.
 */
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonDrawing.h"

namespace sdk {

std::vector<SlotPose> SkeletonPartsRenderer::Poses() const {
    const SkeletonRenderSeparator* separator = separator_.Get();
    const SkeletonAnimation* animation = separator ? separator->Animation() : nullptr;
    if (!animation) return {};
    const auto& renderers = separator->PartsRenderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Entries that read null are passed over but still count, so the renderers after them keep
        // their parts.
        if (renderers[i].Get() != this) continue;
        auto parts = animation->WorldPoseParts();
        // There may be more renderers than parts: with two parts, the renderer at index 2 gets an
        // empty pose.
        return i < parts.size() ? std::move(parts[i]) : std::vector<SlotPose>{};
    }
    return {};
}

engine::Bounds SkeletonPartsRenderer::GetBounds() const {
    return detail::PoseBounds(Poses(), GetTransform()->Position());
}

void SkeletonPartsRenderer::Submit(const engine::DrawContext& context) {
    const SkeletonRenderSeparator* separator = separator_.Get();
    const SkeletonAnimation* animation = separator ? separator->Animation() : nullptr;
    // A non-null animation implies a non-null separator, so the second test can use it.
    if (!animation || !separator->IsActiveAndEnabled()) return;
    const std::vector<SlotPose> poses = Poses();
    const engine::Vector3 origin = GetTransform()->Position();
    if (poses.empty() || !context.Sees(detail::PoseBounds(poses, origin))) return;
    detail::SubmitPoses(context, KeyAt(context, origin.z), poses, *animation, GetSharedMaterial(),
                        GetInstanceID());
}

SkeletonAnimation* SkeletonRenderSeparator::Animation() const {
    return GetComponent<SkeletonAnimation>();
}

SkeletonPartsRenderer* SkeletonRenderSeparator::AddPartsRenderer() {
    // The number is the list's length before the append, which is also the index of the part the
    // new renderer will take.
    auto* child = engine::GameObject::Create(Name() + " Part " + std::to_string(partsRenderers_.size()));
    child->GetTransform()->SetParent(GetTransform(), false);
    auto* renderer = child->AddComponent<SkeletonPartsRenderer>();
    // Without this link back, Poses finds no animation and the renderer stays empty.
    renderer->separator_ = engine::Ref<SkeletonRenderSeparator>(this);
    partsRenderers_.emplace_back(renderer);
    return renderer;
}

void DescribeType(lang::TypeBuilder<SkeletonPartsRenderer>& t) {
    t.Named("Sdk.SkeletonPartsRenderer").Base<engine::Renderer>();
}

void DescribeType(lang::TypeBuilder<SkeletonRenderSeparator>& t) {
    t.Named("Sdk.SkeletonRenderSeparator").Base<engine::Behaviour>();
}

}  // namespace sdk
