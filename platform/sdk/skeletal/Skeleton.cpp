/*
 * Turns local bone poses into skeleton-space transforms and resolves the attachment each slot
 * shows. Callers change bones and slots, then run UpdateWorldTransform, and only then does Pose
 * give matching transforms, because it reads the stored results rather than the local poses. Slots
 * keep the attachment name beside the resolved pointer, so a skin change can look the names up
 * again. Parent, bone and draw order links are raw pointers into the skeleton's own vectors, which
 * therefore must not grow after construction.
 */
#include "platform/sdk/skeletal/Skeleton.h"

#include <cmath>
#include <numbers>

namespace sdk {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

/// Rotation, then scale, then translation, as a 2D affine a b c d x y.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    static Affine Local(float x, float y, float rotation, float sx, float sy) {
        const float cs = std::cos(rotation * kDegToRad), sn = std::sin(rotation * kDegToRad);
        // A point is scaled first, then turned, then moved: with rotation 90 and scale (2, 1), the
        // point (1, 0) lands on (0, 2) before x and y are added.
        return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
    }
    Affine Then(const Affine& local) const {  // this * local
        return {a * local.a + b * local.c, a * local.b + b * local.d,     c * local.a + d * local.c,
                c * local.b + d * local.d, a * local.x + b * local.y + x, c * local.x + d * local.y + y};
    }
    engine::Matrix4x4 Matrix() const {
        engine::Matrix4x4 m = engine::Matrix4x4::Identity();
        m(0, 0) = a;
        m(0, 1) = b;
        m(0, 3) = x;
        m(1, 0) = c;
        m(1, 1) = d;
        m(1, 3) = y;
        return m;
    }
};

}  // namespace

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// The angle lies within -180 to 180. Mirroring counts as a turn: an unrotated root bone under
// skeleton scaleX -1 has a = -1 and c = 0, giving 180.
float Bone::WorldRotation() const {
    return std::atan2(c_, a_) * kRadToDeg;
}
// The length of the transformed x axis, so a mirrored bone still gives a positive scale.
float Bone::WorldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b_ * b_ + d_ * d_);
}

engine::Vector2 Bone::LocalToWorld(engine::Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->Bones().size());  // bones point at their parents: no reallocation after this
    // A parent's index must be lower than its child's, since the address taken is that of a bone
    // already built.
    for (const BoneData& b : data_->Bones())
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[static_cast<size_t>(b.parent)] : nullptr);
    slots_.reserve(data_->Slots().size());
    for (const SlotData& s : data_->Slots()) slots_.emplace_back(s, bones_[static_cast<size_t>(s.bone)]);
    skin_ = data_->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_)
        if (b.Name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : slots_)
        if (s.Name() == name) return &s;
    return nullptr;
}

// The default skin is searched second, and skipped when it is the current skin and has just been
// searched.
const AttachmentData* Skeleton::FindAttachment(int slot, const std::string& name) const {
    if (skin_)
        if (const AttachmentData* a = skin_->Find(slot, name)) return a;
    if (const SkinData* fallback = data_->DefaultSkin(); fallback && fallback != skin_)
        return fallback->Find(slot, name);
    return nullptr;
}

void Skeleton::ShowAttachment(int slot, const std::string& name) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    // The name is kept even when the lookup finds nothing, so a later SetSkin can show it. The
    // slot index is not checked.
    s.attachmentName_ = name;
    s.attachment_ = name.empty() ? nullptr : FindAttachment(slot, name);
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = data_->FindSkin(name);
    if (!skin) return false;
    skin_ = skin;
    // Runs after skin_ changes, because the lookup reads it. Each slot's own name is passed in and
    // assigned to itself, which leaves it unchanged.
    for (Slot& s : slots_) ShowAttachment(s.data_->index, s.attachmentName_);
    return true;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view name) {
    Slot* s = FindSlot(slot);
    if (!s) return false;
    // Checked before anything is written, so a failed call leaves the slot showing what it did.
    if (!name.empty() && !FindAttachment(s->data_->index, std::string(name))) return false;
    ShowAttachment(s->data_->index, std::string(name));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // Emptied first, or each reset would list every slot again. The rebuilt order is that of the
    // slots in the data.
    drawOrder_.clear();
    for (Slot& s : slots_) {
        s.color = s.data_->color;
        ShowAttachment(s.data_->index, s.data_->attachment);
        drawOrder_.push_back(&s);
    }
}

void Skeleton::UpdateWorldTransform() {
    const Affine root{scaleX, 0, 0, scaleY, 0, 0};
    for (Bone& b : bones_) {  // parents come first in the data
        Affine parent = root;
        if (b.parent_)
            parent = {b.parent_->a_, b.parent_->b_,      b.parent_->c_,
                      b.parent_->d_, b.parent_->worldX_, b.parent_->worldY_};
        // A child at (5, 0) under an unscaled parent at (10, 0) turned by 90 degrees ends at (10,
        // 5).
        Affine w = parent.Then(Affine::Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY));
        b.a_ = w.a;
        b.b_ = w.b;
        b.c_ = w.c;
        b.d_ = w.d;
        b.worldX_ = w.x;
        b.worldY_ = w.y;
    }
}

std::vector<SlotPose> Skeleton::Pose() const {
    std::vector<SlotPose> out;
    for (const Slot* s : drawOrder_) {
        const AttachmentData* a = s->attachment_;
        if (!a) continue;
        const Bone& b = *s->bone_;
        Affine bone{b.a_, b.b_, b.c_, b.d_, b.worldX_, b.worldY_};
        SlotPose pose;
        pose.slot = s;
        pose.attachment = a;
        pose.material = a->material;
        pose.color = s->color;
        // The attachment's offset is relative to its bone, so it follows the bone's rotation,
        // scale and mirroring.
        pose.transform = bone.Then(Affine::Local(a->x, a->y, a->rotation, a->scaleX, a->scaleY)).Matrix();
        out.push_back(std::move(pose));
    }
    return out;
}

}  // namespace sdk
