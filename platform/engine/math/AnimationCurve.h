#pragma once
// A keyed curve: keys of time and value with in and out tangents, evaluated as cubic Hermite segments
// (or Bezier segments where a key's weights are switched on), with wrap modes before the first and after
// the last key.

#include <initializer_list>
#include <vector>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace engine {

/// How time outside the keys maps onto the curve.
enum class WrapMode {
    Clamp,     ///< the value of the nearest end key
    Loop,      ///< the keys repeat
    PingPong,  ///< the keys run forward, then backward
};

/// Which tangent weights of a key are used; an unweighted side acts as weight 1/3 (plain Hermite).
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent =
        0.0f;  ///< slope arriving at the key (value per time); infinite makes the segment a step
    float outTangent = 0.0f;        ///< slope leaving the key
    float inWeight = 1.0f / 3.0f;   ///< share of the previous segment's duration the in handle reaches
    float outWeight = 1.0f / 3.0f;  ///< share of the next segment's duration the out handle reaches
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    /// With both weights switched on (weightedMode Both).
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight,
                       float outWeight)
        : time(time),
          value(value),
          inTangent(inTangent),
          outTangent(outTangent),
          inWeight(inWeight),
          outWeight(outWeight),
          weightedMode(WeightedMode::Both) {}
};

/// "Engine.WrapMode", "Engine.WeightedMode", "Engine.Keyframe" (its fields by name).
void DescribeType(lang::TypeBuilder<WrapMode>& t);
void DescribeType(lang::TypeBuilder<WeightedMode>& t);
void DescribeType(lang::TypeBuilder<Keyframe>& t);

class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// The keys are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line between two keys (both tangents the line's slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at `time`; 0 without keys, the key's value with one key.
    float Evaluate(float time) const;

    /// Adds a key with smoothed tangents; -1 (and no change) when a key already sits at that time.
    int AddKey(float time, float value);
    /// Adds the key as given; -1 (and no change) when a key already sits at its time.
    int AddKey(const Keyframe& key);
    /// Replaces key `index` and returns its new index. If another key sits at key.time, the old time is kept.
    /// Throws ArgumentOutOfRangeException for a bad index.
    int MoveKey(int index, const Keyframe& key);
    /// Throws ArgumentOutOfRangeException for a bad index.
    void RemoveKey(int index);
    /// Sets both tangents of key `index`: an inner key gets the blend of the slopes to its neighbours,
    /// weight 0 their mean, weight 1 the incoming slope only, -1 the outgoing only (clamped into -1..1);
    /// an end key gets the slope to its one neighbour; a lone key gets 0.
    /// Throws ArgumentOutOfRangeException for a bad index.
    void SmoothTangents(int index, float weight);

    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    /// Replaces every key; they are sorted by time (equal times keep their order).
    void SetKeys(std::vector<Keyframe> keys);

    WrapMode PreWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode PostWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

  private:
    /// "Engine.AnimationCurve": keys (in time order), preWrapMode, postWrapMode.
    friend void DescribeType(lang::TypeBuilder<AnimationCurve>& t);

    void CheckIndex(int index) const;
    float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

/// "Engine.AnimationCurve" with the fields keys, preWrapMode and postWrapMode. Data that sets keys through
/// the registry must list them by time, as the curve keeps them.
void DescribeType(lang::TypeBuilder<AnimationCurve>& t);

}  // namespace engine
