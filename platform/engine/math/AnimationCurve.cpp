/*
 * Stores keys in time order and computes the curve's value between them. Evaluate first brings the
 * time into the key range by the wrap modes, then finds the two surrounding keys by binary search
 * and hands them to EvaluateSegment, which uses the Hermite formula or, with weights, a Bezier
 * solve. The constructors and SetKeys sort, while AddKey and MoveKey insert at the sorted
 * position, because the searches give wrong neighbours on unsorted keys. Index-taking methods go
 * through CheckIndex before touching the vector.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// In is 1 and Out is 2, so this bit test also holds for Both (3).
bool HasOutWeight(const Keyframe& k) {
    return (static_cast<int>(k.weightedMode) & static_cast<int>(WeightedMode::Out)) != 0;
}
bool HasInWeight(const Keyframe& k) {
    return (static_cast<int>(k.weightedMode) & static_cast<int>(WeightedMode::In)) != 0;
}

// Two keys at the same time have no finite slope; 0 stands in for it.
float Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

void SortKeys(std::vector<Keyframe>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// One coordinate of a cubic Bezier with end points 0 and 1 and inner control values c1, c2.
float Bezier(float u, float p0, float c1, float c2, float p3) {
    // u = 0 gives p0 and u = 1 gives p3. EvaluateSegment uses it for time, with ends 0 and 1, and
    // for value, with the two key values as ends.
    float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * c1 + 3.0f * v * u * u * c2 + u * u * u * p3;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
    SortKeys(keys_);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    SortKeys(keys_);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

// Equal end values with flat tangents make each point between the keys the same value.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    float length = last.time - first.time;
    // Also covers several keys that all share one time. A zero length must not reach the wrapping
    // below, which uses it as the period.
    if (keys_.size() == 1 || length <= 0.0f) return time <= first.time ? first.value : last.value;
    // NaN would fall through every comparison below; treat it as the start.
    if (std::isnan(time)) time = first.time;

    // For keys from time 1 to 3, t = 3.5 becomes 1.5 under Loop and 2.5 under PingPong.
    auto wrap = [&](WrapMode mode, float t) {
        switch (mode) {
            case WrapMode::Loop:
                return first.time + Mathf::Repeat(t - first.time, length);
            case WrapMode::PingPong:
                return first.time + Mathf::PingPong(t - first.time, length);
            case WrapMode::Clamp:
                break;
        }
        return t;
    };
    // The comparisons are strict, so a time exactly on an end key is not wrapped: under Loop,
    // last.time still gives the last key's value.
    if (time < first.time) {
        if (preWrapMode_ == WrapMode::Clamp) return first.value;
        time = wrap(preWrapMode_, time);
    } else if (time > last.time) {
        if (postWrapMode_ == WrapMode::Clamp) return last.value;
        time = wrap(postWrapMode_, time);
    }

    // Finds the first key strictly later than time. When several keys share a time, the last of
    // them therefore starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return last.value;
    // Keeps next - 1 valid should rounding in the wrap land just before the first key.
    if (next == keys_.begin()) return first.value;
    return EvaluateSegment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Holds a's value until b's time, where Evaluate has already moved on to the next segment. An
    // infinite tangent in the formulas below could give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // a step
    float s = (time - a.time) / dt;
    bool weighted = HasOutWeight(a) || HasInWeight(b);
    if (!weighted) {
        // Tangents are in value per time while s runs 0..1, hence the factor dt. For Linear(0, 0,
        // 2, 10) at time 0.5, s is 0.25 and the terms are 0 + 1.40625 + 1.5625 - 0.46875 = 2.5.
        float s2 = s * s, s3 = s2 * s;
        float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        float h10 = s3 - 2.0f * s2 + s;
        float h01 = -2.0f * s3 + 3.0f * s2;
        float h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    // Bezier handles at (w1, v0 + w1 dt m0) and (1 - w2, v1 - w2 dt m1) in segment-normalised time.
    float w1 = std::clamp(HasOutWeight(a) ? a.outWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    float w2 = std::clamp(HasInWeight(b) ? b.inWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    // Each handle lies on its key's tangent line, at the weight's share of the segment duration.
    float c1 = a.value + w1 * dt * a.outTangent;
    float c2 = b.value - w2 * dt * b.inTangent;
    // x(u) is monotonic for weights in 0..1: find u with x(u) = s by bisection.
    float lo = 0.0f, hi = 1.0f, u = s;
    // With both weights 1/3, x(u) equals u, so the starting guess s already fits. The cap ends the
    // loop if float rounding keeps x from coming within the tolerance.
    for (int i = 0; i < 40; ++i) {
        float x = Bezier(u, 0.0f, w1, 1.0f - w2, 1.0f);
        if (std::fabs(x - s) < 1e-7f) break;
        if (x < s)
            lo = u;
        else
            hi = u;
        u = 0.5f * (lo + hi);
    }
    // The same u that matched the time now gives the value.
    return Bezier(u, a.value, c1, c2, b.value);
}

// Only the new key is smoothed; its neighbours keep their tangents.
int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Times are compared exactly, so two keys may sit arbitrarily close but not on the same time.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    // Copied before the erase, since key may refer to an element of keys_ that the erase would
    // overwrite.
    Keyframe moved = key;
    float oldTime = keys_[static_cast<size_t>(index)].time;
    keys_.erase(keys_.begin() + index);
    bool taken =
        std::any_of(keys_.begin(), keys_.end(), [&](const Keyframe& k) { return k.time == moved.time; });
    // Only the time falls back; value, tangents and weights still come from the new key.
    if (taken) moved.time = oldTime;
    // Searched after the erase, so the index counts the remaining keys: with keys at 0, 1 and 2,
    // moving key 0 to 1.5 returns 1.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), moved.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    auto inserted = keys_.insert(at, moved);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    auto i = static_cast<size_t>(index);
    Keyframe& k = keys_[i];
    float tangent = 0.0f;
    if (keys_.size() > 1) {
        if (i == 0) {
            tangent = Slope(k, keys_[1]);
        } else if (i + 1 == keys_.size()) {
            tangent = Slope(keys_[i - 1], k);
        } else {
            float w = std::clamp(weight, -1.0f, 1.0f);
            float in = Slope(keys_[i - 1], k);
            float out = Slope(k, keys_[i + 1]);
            // Slopes 2 in and 4 out with weight 0.5 give 0.75 * 2 + 0.25 * 4 = 2.5.
            tangent = 0.5f * (1.0f + w) * in + 0.5f * (1.0f - w) * out;
        }
    }
    k.inTangent = tangent;
    k.outTangent = tangent;
}

// The reference points into the key vector, so adding, moving or removing keys can invalidate it.
const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<size_t>(index)];
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    SortKeys(keys_);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw lang::ArgumentOutOfRangeException("index", "AnimationCurve: key index is out of range.");
}

void DescribeType(lang::TypeBuilder<WrapMode>& t) {
    t.Named("Engine.WrapMode")
        .Value("Clamp", WrapMode::Clamp)
        .Value("Loop", WrapMode::Loop)
        .Value("PingPong", WrapMode::PingPong);
}

void DescribeType(lang::TypeBuilder<WeightedMode>& t) {
    t.Named("Engine.WeightedMode")
        .Value("None", WeightedMode::None)
        .Value("In", WeightedMode::In)
        .Value("Out", WeightedMode::Out)
        .Value("Both", WeightedMode::Both);
}

void DescribeType(lang::TypeBuilder<Keyframe>& t) {
    t.Named("Engine.Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Field("inWeight", &Keyframe::inWeight)
        .Field("outWeight", &Keyframe::outWeight)
        .Field("weightedMode", &Keyframe::weightedMode);
}

// The pointers name the members themselves, so SortKeys plays no part in what is written through
// them.
void DescribeType(lang::TypeBuilder<AnimationCurve>& t) {
    t.Named("Engine.AnimationCurve")
        .Field("keys", &AnimationCurve::keys_)
        .Field("preWrapMode", &AnimationCurve::preWrapMode_)
        .Field("postWrapMode", &AnimationCurve::postWrapMode_);
}

}  // namespace engine
