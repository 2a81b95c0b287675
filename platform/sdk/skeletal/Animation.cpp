/*
 * Looks up an animation's timelines and computes what their keys give at a moment. Sample finds
 * the two keys around the time and interpolates by the earlier key's curve, using BezierAt for
 * eased segments, while SampleAttachment steps from name to name. Both rely on keys in time order
 * and hold no state.
 */
#include "platform/sdk/skeletal/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/skeletal/SkeletonData.h"

namespace sdk {
namespace {

/// The y of a cubic Bezier from (0,0) to (1,1) with control points (x1,y1), (x2,y2) at x (both 0..1).
float BezierAt(const std::array<float, 4>& c, float x) {
    auto coordinate = [](float p1, float p2, float s) {
        float u = 1.0f - s;
        return 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s;
    };
    // x(s) rises monotonically for control x in 0..1: bisect for s.
    float lo = 0.0f, hi = 1.0f, s = x;
    // Thirty halvings shrink the interval to about one billionth, finer than a float resolves near
    // 1.
    for (int i = 0; i < 30; ++i) {
        s = (lo + hi) / 2.0f;
        if (coordinate(c[0], c[2], s) < x)
            lo = s;
        else
            hi = s;
    }
    return coordinate(c[1], c[3], s);
}

}  // namespace

const std::string& SkeletonEvent::Name() const {
    // A static string, because the method returns a reference that must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> bones,
                     std::vector<SlotTimeline> slots, std::vector<SkeletonEvent> events)
    : name_(std::move(name)),
      duration_(duration),
      bones_(std::move(bones)),
      slots_(std::move(slots)),
      events_(std::move(events)) {}

const BoneTimeline* Animation::FindBoneTimeline(int bone, BoneProperty property) const {
    for (const auto& t : bones_)
        if (t.bone == bone && t.property == property) return &t;
    return nullptr;
}

const SlotTimeline* Animation::FindSlotTimeline(int slot) const {
    for (const auto& t : slots_)
        if (t.slot == slot) return &t;
    return nullptr;
}

std::array<float, 4> Animation::Sample(const std::vector<AnimationKey>& keys, float time) {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().values;
    if (time >= keys.back().time) return keys.back().values;
    // The two returns above guarantee a key on both sides of the time. The later key is strictly
    // later, so the division below cannot be by zero, even when several keys share a time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    if (a.curve == CurveType::Stepped) return a.values;
    float f = (time - a.time) / (b.time - a.time);
    if (a.curve == CurveType::Bezier) f = BezierAt(a.bezier, f);
    std::array<float, 4> v{};
    // Halfway from 10 to 20 gives 15.
    for (size_t i = 0; i < 4; ++i) v[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
    return v;
}

std::optional<std::string> Animation::SampleAttachment(const std::vector<AttachmentKey>& keys, float time) {
    // Nothing means no key has been reached yet, whereas an empty name is a key that hides the
    // attachment. With keys at 1 and 2, time 1.5 gives the first name and 0.5 gives nothing.
    std::optional<std::string> name;
    for (const auto& k : keys) {
        if (k.time > time) break;
        name = k.name;
    }
    return name;
}

}  // namespace sdk
