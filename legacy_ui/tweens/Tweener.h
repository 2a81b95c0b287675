#pragma once
// The base of every legacy tween component: drives one property of its object from a begin value
// (progress 0) to an end value (progress 1). The base owns the progress, the rate, the delay, the
// direction, the easing, the repeat style, the finish and progress-point callbacks and a wait timer;
// a subclass maps the eased progress onto its property in TweenUpdateRuntime.
//
// The enabled switch is the run state: the tween advances every frame only while enabled, a run starts by
// enabling it and a Once run ends by switching it off. A tween switches itself off when it wakes, so it
// never runs until Play, SetBeginState, SetEndState or a static starter of a subclass enables it.
//
// One frame of an enabled tween:
//   1. the clock: unscaled (ignoreTimeScale) or scaled frame time and time
//   2. the delay, once per arming: the first frame sets the start time to now + delay; until then nothing
//   3. progress += frame time x AmountPerDelta()
//   4. progress-point callbacks whose time lies strictly between the old and the new progress, in order
//   5. Loop wraps the progress into 0..1; PingPong reflects it and turns the direction
//   6. Once past an end: the progress is clamped, sampled as finished, the tween switches off, then the
//      finish callbacks run, then invokeWhenFinished; otherwise the progress is sampled
// Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "legacy_ui/tweens/ITweener.h"
#include "legacy_ui/tweens/ITweenerMini.h"
#include "legacy_ui/tweens/IgnoreTimeScale.h"
#include "legacy_ui/tweens/InvokeData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Exceptions.h"

namespace legacy_ui {

/// Easing of the progress.
enum class Method : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
/// What happens at the ends of a run.
enum class Style : int32_t {
    Once = 0,      ///< stop at the end
    Loop = 1,      ///< wrap around
    PingPong = 2,  ///< turn back
};

/// The wait timer's action; its result is ignored.
using WaitAction = lang::Delegate<bool()>;

/// A callback at a progress value.
struct TimedCallback {
    TweenCallback callback;
    float time = 0.0f;

    TimedCallback() = default;
    TimedCallback(TweenCallback callback, float time) : callback(std::move(callback)), time(time) {}
};

class Tweener : public IgnoreTimeScale, public ITweener, public ITweenerMini {
  public:
    /// Tolerance of the begin and end state tests.
    static constexpr float TWEEN_FACTOR_EPSILON = 0.001f;
    /// The key SetTimedCallback keeps its one callback under.
    static constexpr const char* kOldVersionDefaultKey = "oldVersionDefaultKey";

    // ---- Authored values (they usually come with the scene data)
    Method method = Method::Linear;
    Style style = Style::Once;
    /// Remaps the eased value when useCurve is set; its result is not clamped.
    engine::AnimationCurve animationCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f),
                                          engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
    bool useCurve = false;
    /// Run on the unscaled clock.
    bool ignoreTimeScale = true;
    /// Seconds of one run at scaleDuration 1.
    float duration = 1.0f;
    /// Multiplier of duration (the show-and-hide control sets it per entry).
    float scaleDuration = 1.0f;
    /// Sharpen the built-in easings.
    bool steeperCurves = true;
    /// The extra call when a Once run finishes.
    InvokeData invokeWhenFinished;
    /// Apply the begin state when the component wakes.
    bool shouldSetBeginStateAtStart = false;

    Tweener();

    // ---- State
    /// Progress per second, negative while running toward 0. Recomputed (which also drops a ping-pong's
    /// turned sign) whenever duration or scaleDuration changed: 1 / (duration x scaleDuration), or 10000
    /// when that product is not above 0.
    float AmountPerDelta();
    /// Progress: 0 = begin state, 1 = end state.
    float Factor() const { return factor_; }
    /// The object's transform, fetched once (and again should it be destroyed).
    engine::Transform* CachedTransform();
    /// Seconds to wait at the start of a run; setting it re-arms the delay for the next frame.
    void SetDelay(float delay);
    /// The name of the object the tween drives.
    std::string TargetName() const override;
    /// Left out of the show-and-hide control's shown and hidden tests.
    bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition_; }
    void SetNotUsedForScreenAnimatingCondition(bool value) { notUsedForScreenAnimatingCondition_ = value; }
    /// Runs from the end toward the begin state.
    bool IsReversed() const { return isReversed_; }
    void SetIsReversed(bool reversed) { isReversed_ = reversed; }
    bool IsRun() const override { return Enabled(); }
    /// Disabled with progress below 0.001.
    bool IsBeginStateSet() const override;
    /// Disabled with progress above 0.999.
    bool IsEndStateSet() const override;

    // ---- Running
    /// Sets the direction and enables the tween; it moves on from the current progress and does not apply
    /// the delay again.
    void Play(bool forward);
    /// Toggles the direction.
    void Reverse() { isReversed_ = !isReversed_; }
    void ResetScaleDuration() { scaleDuration = 1.0f; }
    void SwitchOnCurve() { useCurve = true; }
    void SwitchOffCurve() { useCurve = false; }
    /// Puts the progress at the start of the current direction (1 when reversed, else 0) and samples it.
    /// The enabled switch is left alone.
    void ResetTween() { ResetTween(false); }
    void ResetTween(bool isFinished);
    /// Eases `value` (clamped into 0..1) and applies it to the property.
    void Sample(float value, bool isFinished);
    /// The easing of `method` at progress `value` (clamped into 0..1), sharpened toward the slow end with
    /// `steeperCurves`; what every tween and the button scaler ease by.
    static float Ease(float value, Method method, bool steeperCurves);

    // ---- Rest states
    /// SetBeginState() through its virtual slot.
    void SetBeginStateDefault() { SetBeginState(); }
    /// SetBeginState(0).
    virtual void SetBeginState() { SetBeginState(0.0f); }
    /// SetBeginState(delay, none).
    virtual void SetBeginState(float delay) { SetBeginState(delay, nullptr); }
    /// On an active object: re-arms the delay, replaces every finish callback by `callback`, runs reversed
    /// and enables the tween. Otherwise: SetBeginStateImmediately, then `callback` at once.
    void SetBeginState(float delay, const TweenCallback& callback) override;
    /// SetEndState(0, none).
    void SetEndStateDefault() { SetEndState(0.0f, nullptr); }
    /// As SetBeginState, toward the end state.
    void SetEndState(float delay, const TweenCallback& callback) override;
    /// Progress 0, sampled as finished; the enabled switch is left alone.
    void SetBeginStateImmediately() override;
    /// Progress 1, sampled as finished; the enabled switch is left alone.
    void SetEndStateImmediately() override;

    // ---- Finish callbacks (raised over a snapshot, so a callback may add, remove or replace callbacks)
    lang::Event<ITweener&>& OnFinished() { return onFinished_; }
    void AddOnFinishedDelegate(const TweenCallback& callback) override;
    void RemoveOnFinishedDelegate(const TweenCallback& callback) override;
    void SetOnFinishedDelegate(const TweenCallback& callback) override;

    // ---- Progress-point callbacks, at most one per key, fired in the order added
    /// Ignored for an empty key.
    void AddTimedCallback(const std::string& key, float time, const TweenCallback& callback);
    /// Ignored for an empty key, an empty callback or a key already present (the first one stays).
    void AddTimedCallback(const std::string& key, const TimedCallback& timedCallback);
    /// Removes the entry under `key`; ignored for an empty key.
    void RemoveTimedCallback(const std::string& key);
    void ClearAllTimedCallbacks() { timedCallbacks_.clear(); }
    /// The one callback of older callers, under kOldVersionDefaultKey: added (an existing one stays), or
    /// removed when `callback` is empty.
    void SetTimedCallback(float time, const TweenCallback& callback);
    const std::vector<std::pair<std::string, TimedCallback>>& TimedCallbacks() const {
        return timedCallbacks_;
    }

    // ---- Wait timer (always on the scaled clock)
    /// Calls `action` once `waitTime` scaled seconds have passed (the routine "WaitAndDo" of this component).
    void RunWaitTimer(float waitTime, const WaitAction& action);
    /// Drops the action and stops every "WaitAndDo" routine of this component.
    void ResetWaitTimer();
    /// The wait timer's routine.
    engine::Routine WaitAndDo(float wait);

    /// The T on `object`, added when there is none, with progress 0 (and `duration` in the second form).
    /// Throws ArgumentNullException for a null object.
    template <class T>
    static T* InitObject(engine::GameObject* object);
    template <class T>
    static T* InitObject(engine::GameObject* object, float duration);

  protected:
    /// Applies the begin state when asked, then switches the tween off.
    void Awake() override;
    /// The frame step (see the top of this file). An override calls this one.
    void Update() override;

    /// Writes the property for the eased value `eased` (0 = begin, 1 = end; a curve may push it outside).
    virtual void TweenUpdateRuntime(float eased, bool isFinished) = 0;
    /// Outside a running application (a preview); by default the runtime update.
    virtual void TweenUpdateEditor(float eased) { TweenUpdateRuntime(eased, false); }

  private:
    friend void DescribeType(lang::TypeBuilder<Tweener>& t);

    /// The eased value of progress `value` (not yet through the curve).
    float Ease(float value) const { return Ease(value, method, steeperCurves); }
    /// SetBeginState / SetEndState.
    void RunToState(bool toEnd, float delay, const TweenCallback& callback);

    bool notUsedForScreenAnimatingCondition_ = false;
    float cachedDuration_ = -1.0f;
    float cachedScaleDuration_ = -1.0f;
    float amountPerDelta_ = 1.0f;
    float factor_ = 0.0f;
    lang::Event<ITweener&> onFinished_;
    std::vector<std::pair<std::string, TimedCallback>> timedCallbacks_;
    engine::Ref<engine::Transform> cachedTransform_;
    bool started_ = false;
    float startTime_ = 0.0f;
    float delay_ = 0.0f;
    bool isReversed_ = false;
    WaitAction waitAndDoCallback_;
};

/// "LegacyUI.Method", "LegacyUI.Style", "LegacyUI.Tweener".
void DescribeType(lang::TypeBuilder<Method>& t);
void DescribeType(lang::TypeBuilder<Style>& t);
void DescribeType(lang::TypeBuilder<Tweener>& t);

// ---- Inline bodies --------------------------------------------------------------------------------

template <class T>
T* Tweener::InitObject(engine::GameObject* object) {
    static_assert(std::is_base_of_v<Tweener, T>, "InitObject<T>: T must be a tween");
    if (!object) throw lang::ArgumentNullException("object");
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    static_cast<Tweener*>(tween)->factor_ = 0.0f;
    return tween;
}

template <class T>
T* Tweener::InitObject(engine::GameObject* object, float duration) {
    T* tween = InitObject<T>(object);
    tween->duration = duration;
    return tween;
}

}  // namespace legacy_ui
