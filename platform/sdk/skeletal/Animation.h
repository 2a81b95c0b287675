#pragma once
// One named animation of a skeleton: keyed bone transforms, slot attachments and colours, and user events,
// over a duration in seconds. Immutable; owned by its SkeletonData.
//
// Key values are relative to the setup pose: an angle is added to the bone's setup rotation, a translation
// to its setup position, and a scale multiplies its setup scale. Between two keys a value follows the
// earlier key's curve: linear, stepped (holds until the next key) or a Bezier curve over the segment
// (control points x1, y1, x2, y2 in 0..1 of its time and value).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace sdk {

struct EventData;

enum class CurveType { Linear, Stepped, Bezier };

struct AnimationKey {
    float time = 0.0f;
    std::array<float, 4> values{};  ///< angle; x, y; or r, g, b, a
    CurveType curve = CurveType::Linear;
    std::array<float, 4> bezier{};  ///< x1, y1, x2, y2
};

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<AnimationKey> keys;  ///< in time order, at least one
};

struct AttachmentKey {
    float time = 0.0f;
    std::string name;  ///< empty: no attachment
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachments;  ///< in time order; may be empty
    std::vector<AnimationKey> colors;        ///< in time order; may be empty
};

/// A user event: the data it was declared with and the values one key (or firing) carries.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0.0f;  ///< seconds into the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    const std::string& Name() const;
};

class Animation {
  public:
    Animation(std::string name, float duration, std::vector<BoneTimeline> bones,
              std::vector<SlotTimeline> slots, std::vector<SkeletonEvent> events);

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Duration() const { return duration_; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    const std::vector<SlotTimeline>& SlotTimelines() const { return slots_; }
    /// In time order.
    const std::vector<SkeletonEvent>& Events() const { return events_; }

    /// The timeline of one bone property, or null.
    const BoneTimeline* FindBoneTimeline(int bone, BoneProperty property) const;
    const SlotTimeline* FindSlotTimeline(int slot) const;

    /// The keyed value at `time` (clamped to the keys' range).
    static std::array<float, 4> Sample(const std::vector<AnimationKey>& keys, float time);
    /// The attachment name keyed at `time`, or nothing before the first key.
    static std::optional<std::string> SampleAttachment(const std::vector<AttachmentKey>& keys, float time);

  private:
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<SkeletonEvent> events_;
};

}  // namespace sdk
