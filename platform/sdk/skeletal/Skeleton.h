#pragma once
// One posable instance of a SkeletonData: its bones' local poses (which animations set), its slots'
// attachments and colours, the draw order and the skin. UpdateWorldTransform turns the local poses into
// transforms in skeleton space (x right, y up, origin at the skeleton's root); Pose lists what to draw,
// in draw order, with those transforms. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/sdk/skeletal/SkeletonData.h"

namespace sdk {

class Skeleton;

class Bone {
  public:
    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    Bone* Parent() const { return parent_; }

    /// The local pose: position under the parent, rotation in degrees (counter-clockwise), scale.
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    void SetToSetupPose();

    /// Skeleton space, as of the last UpdateWorldTransform: the 2x2 part (a b / c d) and the origin.
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }
    float D() const { return d_; }
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    /// Degrees of the bone's x axis in skeleton space.
    float WorldRotation() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
    engine::Vector2 LocalToWorld(engine::Vector2 local) const;

    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  private:
    friend class Skeleton;
    const BoneData* data_;
    Bone* parent_;
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f, worldX_ = 0.0f, worldY_ = 0.0f;
};

class Slot {
  public:
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    Bone& GetBone() const { return *bone_; }
    /// Null when it shows nothing.
    const AttachmentData* Attachment() const { return attachment_; }
    /// The attachment name it shows (kept across skin changes); empty for none.
    const std::string& AttachmentName() const { return attachmentName_; }
    engine::Color color = engine::Color::white;

    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

  private:
    friend class Skeleton;
    const SlotData* data_;
    Bone* bone_;
    std::string attachmentName_;
    const AttachmentData* attachment_ = nullptr;
};

/// One attachment to draw.
struct SlotPose {
    const Slot* slot = nullptr;
    const AttachmentData* attachment = nullptr;
    /// The attachment's material, or its override.
    std::string material;
    engine::Color color = engine::Color::white;
    /// Maps the attachment's own space (its sprite centred on the origin, width x height) to skeleton space
    /// (Skeleton::Pose) or to world space (SkeletonAnimation).
    engine::Matrix4x4 transform = engine::Matrix4x4::Identity();
};

class Skeleton {
  public:
    /// In the setup pose, with the default skin (if any), world transforms up to date.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// Slots back to front.
    const std::vector<Slot*>& DrawOrder() const { return drawOrder_; }

    /// Null when there is none.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Null when it has none.
    const SkinData* Skin() const { return skin_; }
    /// Shows `name`'s attachments wherever a slot shows an attachment name that skin has. False (and no
    /// change) when the data has no such skin.
    bool SetSkin(std::string_view name);
    /// The attachment `name` of the slot in the skin, else in the default skin; null when neither has it.
    const AttachmentData* FindAttachment(int slot, const std::string& name) const;
    /// Shows attachment `name` on the slot (empty: nothing). False when the slot is unknown or no skin has
    /// that attachment for it.
    bool SetAttachment(std::string_view slot, std::string_view name);
    /// For animations: shows `name` on slot `index` (empty: nothing); unknown names show nothing.
    void ShowAttachment(int slot, const std::string& name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup attachments, colours and draw order.
    void SetSlotsToSetupPose();

    /// Flips or scales the whole skeleton (-1 mirrors).
    float scaleX = 1.0f, scaleY = 1.0f;
    /// Recomputes every bone's skeleton-space transform from the local poses, parents first.
    void UpdateWorldTransform();

    /// What to draw, back to front: slots with an attachment, with their skeleton-space transforms.
    std::vector<SlotPose> Pose() const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    const SkinData* skin_ = nullptr;
};

}  // namespace sdk
