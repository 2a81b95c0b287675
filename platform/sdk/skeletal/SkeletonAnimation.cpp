/*
 * Drives one skeleton from one animation state and hands out what to draw. Initialize builds the
 * pair, Update advances the state's time, and LateUpdate writes the result into the bones and
 * refreshes their transforms. The pose functions build on each other: LocalPose adds tint and
 * material overrides, WorldPose adds the object's transform, and WorldPoseParts cuts that list up.
 * They compute a new list on every call and leave the skeleton unchanged.
 */
#include "platform/sdk/skeletal/SkeletonAnimation.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace sdk {

void SkeletonAnimation::Initialize() {
    state_.SetData(skeletonData);
    if (!skeletonData) {
        skeleton_.reset();
        return;
    }
    // The old skeleton is destroyed here, so bone, slot and SlotPose pointers taken from it must
    // not be used afterwards.
    skeleton_ = std::make_unique<Skeleton>(skeletonData);
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        lang::Log::Error("skeleton", "Skeleton '" + skeletonData->Name() + "' on '" + Name() +
                                         "' has no skin '" + initialSkinName + "'.");
    skeleton_->SetSlotsToSetupPose();
    if (!animationName.empty()) {
        // Looked up first because SetAnimation throws for an unknown name.
        if (skeletonData->FindAnimation(animationName))
            state_.SetAnimation(0, animationName, loop);
        else
            lang::Log::Error("skeleton", "Skeleton '" + skeletonData->Name() + "' on '" + Name() +
                                             "' has no animation '" + animationName + "'.");
    }
    // Posing at once lets a reader see the animation's first pose without waiting for the next
    // LateUpdate.
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::SetMaterialOverride(const std::string& original, const std::string& replacement) {
    materialOverrides_[original] = replacement;
}

void SkeletonAnimation::SetMaterialOverride(const std::string& original,
                                            std::shared_ptr<engine::Material> replacement) {
    if (!replacement)
        throw lang::ArgumentNullException(
            "replacement", "SkeletonAnimation::SetMaterialOverride: the replacement material is null.");
    // The name is copied before the pointer is moved away below. An unnamed material replacing
    // "body" is stored as "body (Override)"; a named one replaces any material already set under
    // its name.
    std::string name = replacement->name.empty() ? original + " (Override)" : replacement->name;
    SetMaterial(name, std::move(replacement));
    SetMaterialOverride(original, name);
}

void SkeletonAnimation::SetMaterial(const std::string& name, std::shared_ptr<engine::Material> material) {
    if (material)
        materials_[name] = std::move(material);
    else
        materials_.erase(name);
}

std::shared_ptr<engine::Material> SkeletonAnimation::FindMaterial(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

void SkeletonAnimation::Awake() {
    // Without data the component stays idle, and Update and LateUpdate return early until
    // Initialize is called with data.
    if (skeletonData) Initialize();
}

void SkeletonAnimation::Update() {
    if (!skeleton_) return;
    const float dt = unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // This factor stacks with the state's own TimeScale: 0.5 here and 2 there play at normal
    // speed.
    state_.Update(dt * timeScale);
}

void SkeletonAnimation::LateUpdate() {
    if (!skeleton_) return;
    // Bone values that scripts set earlier in the frame are overwritten where a playing animation
    // keys them. The transforms are computed afterwards so that they include both.
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

std::vector<SlotPose> SkeletonAnimation::LocalPose() const {
    if (!skeleton_) return {};
    std::vector<SlotPose> poses = skeleton_->Pose();
    for (SlotPose& p : poses) {
        p.color = color_ * p.color;
        // Looked up once, so overrides do not chain: with A to B and B to C, an attachment of
        // material A draws with B.
        if (auto it = materialOverrides_.find(p.material); it != materialOverrides_.end())
            p.material = it->second;
    }
    return poses;
}

std::vector<SlotPose> SkeletonAnimation::WorldPose() const {
    std::vector<SlotPose> poses = LocalPose();
    if (poses.empty()) return poses;
    const engine::Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    for (SlotPose& p : poses) p.transform = world * p.transform;
    return poses;
}

std::vector<std::vector<SlotPose>> SkeletonAnimation::WorldPoseParts() const {
    // There is at least one part, even without a skeleton, and parts may be empty.
    std::vector<std::vector<SlotPose>> parts(1);
    if (!skeleton_) return parts;
    std::vector<SlotPose> poses = WorldPose();
    size_t next = 0;
    // The poses follow the draw order but omit slots showing nothing, so one cursor is enough to
    // match them. Walking the slots rather than the poses lets an empty separator slot still cut.
    // With slots A, B, C and separator B the parts are A B and C; with separator C, the last part
    // is empty.
    for (const Slot* slot : skeleton_->DrawOrder()) {
        while (next < poses.size() && poses[next].slot == slot)
            parts.back().push_back(std::move(poses[next++]));
        // Tested after the slot's pose is added, which keeps the separator in the part it ends. A
        // name listed twice cuts once, and an unknown name never cuts.
        if (std::find(separatorSlotNames.begin(), separatorSlotNames.end(), slot->Name()) !=
            separatorSlotNames.end())
            parts.emplace_back();
    }
    return parts;
}

// Describes the public settings only; the tint, materials and overrides are left out and have to
// be set through their methods.
void DescribeType(lang::TypeBuilder<SkeletonAnimation>& t) {
    t.Named("Sdk.SkeletonAnimation")
        .Base<engine::Behaviour>()
        .Field("skeletonData", &SkeletonAnimation::skeletonData)
        .Field("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
        .Field("separatorSlotNames", &SkeletonAnimation::separatorSlotNames);
}

}  // namespace sdk
