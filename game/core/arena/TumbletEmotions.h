#pragma once
// The figure's face: still pictures (a body and a head) and, when the figure has one, a skeletal animation
// (track 0) that replaces them for a while: the appear loop at the end of the descent; on a hit during the
// appear loop or the idle loop, the hit emotion (its start, then its finish, then the still head again);
// the idle loop a while after the last hit; the destroy face when a head-only figure breaks; and after a
// lost level the failure, then the escape, whose start lets the figure rise out. Named events of the failure
// start particle effects. Hits during a hit emotion only restart the idle countdown. A figure without a
// skeleton (or without an animation it is asked for) keeps its still pictures and rises out at once; nothing
// touches a missing skeleton. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace sdk {
class SkeletonAnimation;
struct SkeletonEvent;
class TrackEntry;
}  // namespace sdk

namespace game {

class TumbletEmotions : public engine::Behaviour {
  public:
    static constexpr int ANIMATION_INDEX = 0;

    /// A particle effect that an animation event starts, where and under what it plays.
    struct Effect {
        std::string Name;
        engine::Ref<engine::Transform> Transform;
        std::shared_ptr<engine::Template> ParticleEffect;
    };

    engine::Ref<engine::GameObject> tumbletBody;
    engine::Ref<engine::GameObject> tumbletHead;
    /// May be none.
    engine::Ref<sdk::SkeletonAnimation> tumbletSkeleton;
    /// Animation names; IDLE and HIT_EMOTION_FINISH may be empty.
    std::string IDLE, APPEAR, FAIL, ESCAPE, HIT_EMOTION_START, HIT_EMOTION_FINISH;
    /// The skeleton shows the head only.
    bool isOnlyHeadAnimated = false;
    bool needIdleAnimation = false;
    /// Seconds from the last hit to the idle animation.
    float idleAnimationDelay = 2.0f;
    std::vector<Effect> effects;
    /// The finish action of the failure (the figure's rise).
    std::function<void()> OnStartTumbletLeave = [] {};

    TumbletEmotions();

    /// At the end of the descent: the appear loop (with a skeleton only).
    void PlayAppearAnimation();
    /// At the break: the destroy face (head-only figures with a skeleton).
    void PlayDestroyAnimation();
    /// At the start of the leave: the failure, then the escape; `onFinish` runs when the escape starts, at
    /// once without a skeleton.
    virtual void PlayFailAnimation(std::function<void()> onFinish);
    /// Every hit of the figure.
    void OnShellHit();
    /// Events of the failure animation: the effects of that name play.
    void OnEvent(sdk::TrackEntry& trackEntry, const sdk::SkeletonEvent& e);

    /// The entry playing now, or null.
    const std::shared_ptr<sdk::TrackEntry>& Tracker() const { return tracker_; }
    /// The name of the animation playing now, empty when none.
    std::string TrackerAnimation() const;
    bool IsHitEmotionAllow() const { return isHitEmotionAllow_; }
    /// Whether the skeleton is shown (false without one).
    bool IsSkeletonShown() const;

  protected:
    void Awake() override;
    void PlayIdleAnimation();
    /// The still head back, the skeleton hidden; the next hit may start an emotion.
    void DisableHeadAnimation();
    /// The end of the hit emotion's start without a finish animation.
    virtual void OnHitEmotionWithoutFinish() {}

  private:
    bool HasSkeleton() const;
    bool HasAnimation(const std::string& name) const;
    void SetSkeletonShown(bool shown);
    void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    std::shared_ptr<sdk::TrackEntry> Play(const std::string& name, bool loop);
    void DisableBodyAnimation();
    void EnableBodyAnimation();
    void InitFinishHitEmotion(sdk::TrackEntry& entry);
    /// DisableHeadAnimation at the end of the hit emotion's finish.
    void FinishHitEmotion(sdk::TrackEntry&) { DisableHeadAnimation(); }
    void StopIdleCountdown();
    engine::Routine IdleCountdown();
    engine::Routine HideBodyNextFrame();
    engine::Routine Escape(float seconds);

    std::shared_ptr<sdk::TrackEntry> tracker_;
    bool isHitEmotionAllow_ = false;
    engine::RoutineHandle idleRoutine_;
    engine::RoutineHandle disableBodyRoutine_;
    lang::Subscription shellHit_;
};

/// The figure that also drops its ball when it fails; after a hit emotion without a finish animation it goes
/// straight to its idle animation.
class BriselEmotions : public TumbletEmotions {
  public:
    engine::Ref<engine::GameObject> ball;

    void PlayFailAnimation(std::function<void()> onFinish) override;

  protected:
    void OnHitEmotionWithoutFinish() override { PlayIdleAnimation(); }
};

/// "Game.TumbletEmotions": the fields above; "Game.TumbletEmotions+Effect" (Name, Transform,
/// ParticleEffect); "Game.BriselEmotions": ball.
void DescribeType(lang::TypeBuilder<TumbletEmotions>& t);
void DescribeType(lang::TypeBuilder<TumbletEmotions::Effect>& t);
void DescribeType(lang::TypeBuilder<BriselEmotions>& t);

}  // namespace game
