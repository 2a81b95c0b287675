#pragma once
// The overlay that celebrates what happens in the arena. At every level start a stage number slides in (or
// a boss banner); hits and critical hits of the figure throw short pop-up words out of the shooter or the
// figure that grow, fly, tilt and shrink away; when the figure is destroyed a row of finish pop-ups flies
// to fixed places and an animated "completed" picture plays. Pop-ups are pooled pictures with a random
// picture of their list: hit pop-ups take the free one of two side slots (the centre when both are taken)
// and wait out a cooldown between them; finish pictures do not repeat within a level. Created from
// "Game/GUI/PanelAnnouncers" on the first level and shown at every level start, never hidden. Nothing of it
// starts while ShouldShow is off. A list without pictures gives no pop-up. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class Canvas;
class GameObject;
class Sprite;
}  // namespace engine
namespace framework {
class ObjectPool;
}
namespace sdk {
class SkeletonAnimation;
class Tween;
class TrackEntry;
}  // namespace sdk

namespace game {

class UIAnnouncers : public engine::Behaviour {
  public:
    /// One kind of pop-up: its pictures, its growth and shrink, its life, flight and tilt, and its sound.
    struct PerfectAnnouncer {
        std::vector<std::shared_ptr<engine::Sprite>> Sprites;
        engine::AnimationCurve ApearScaleCurve;
        engine::AnimationCurve DisapearScaleCurve;
        /// Seconds of the growth and of the shrink.
        float ScaleDuration = 0.2f;
        /// Seconds from the appearance to the start of the shrink.
        float LifeTime = 1.0f;
        /// Seconds from the request to the appearance (hit and crit).
        float Delay = 0.0f;
        /// Degrees of tilt about z; the sign follows the side of the start position.
        float Angle = 0.0f;
        /// Seconds of the flight to the target.
        float MoveTime = 0.5f;
        /// Crit only.
        std::shared_ptr<engine::AudioClip> Sound;
        float DelaySound = 0.0f;
        /// Crit and finish.
        float Volume = 1.0f;
    };

    /// The live panel, made from "Game/GUI/PanelAnnouncers" on first use.
    static ResourceInstance<UIAnnouncers> Template;
    /// Off: no announcer of any kind starts.
    static bool ShouldShow;

    // ---- Template values
    /// The pop-up (an image) the pool clones, and where the pop-ups go.
    engine::Ref<engine::GameObject> perfectAnnounerTemplate;
    engine::Ref<engine::Transform> perfectAnnouncerParent;
    PerfectAnnouncer hitAnnouncer;
    float hitAnnouncerCooldown = 0.0f;
    engine::Vector3 centerPosition, rightPosition, leftPosition;
    PerfectAnnouncer critAnnouncer;
    bool isAlphaDisapearCritAnnouncer = true;
    float alphaDisapearCritAnnouncerTime = 1.0f;
    engine::AnimationCurve alphaDisapearCritAnnouncerCurve;
    engine::Ref<engine::RectTransform> leftCritTarget, rightCritTarget;
    float maxRandomCritShiftY = 0.0f;
    PerfectAnnouncer finishAnnouncer;
    float finishAnnouncerCooldown = 0.0f;
    bool isFinishAnnouncersFromShooter = true;
    std::vector<engine::Ref<engine::RectTransform>> finishAnnouncersStartPositions;
    std::vector<engine::Ref<engine::RectTransform>> finishAnnouncersEndPositions;
    std::vector<std::shared_ptr<engine::AudioClip>> finishAnnouncersSounds;
    std::vector<float> delayFinishAnnouncersSounds;
    engine::Ref<sdk::SkeletonAnimation> completedAnnouncer;
    std::string COMPLETE;
    float completeAnnouncerDelay = 1.0f;
    engine::Ref<engine::Image> bossImage, stageImage, numImageFirst, numImageSecond, numImageThird;
    /// The ten digit pictures, index = digit.
    std::vector<std::shared_ptr<engine::Sprite>> numSprites;
    engine::Ref<engine::RectTransform> boss, stage, nums;
    bool isBossScaleAppear = true;
    engine::AnimationCurve bossAppearScaleCurve;
    float bossAppearDuration = 1.0f;
    engine::AnimationCurve bossPositionCurve, bossScaleCurve;
    std::shared_ptr<engine::AudioClip> soundBoss;
    float delaySoundBoss = 0.0f;
    engine::AnimationCurve stagePositionCurve, stageScaleCurve, numPositionCurve, numScaleCurve;
    float tweensDuration = 1.9f;
    float startTweenPosition = -1500.0f;
    float finishTweenPosition = 1500.0f;

    /// At every level start: active, both side slots free.
    void Show();

    // The handlers of the figure's and the scene's events.
    void ShowHitAnnouncer(engine::Vector3 position);
    void ShowCritAnnouncer(engine::Vector3 position);
    void TumbletDestroyAnnouncer();
    void OnArenaPlay();

    /// The digits the stage announcer shows for stage `n` (one to three; none from 1000 on, when the stage
    /// word shows alone).
    static std::vector<int> StageDigits(uint32_t n);
    bool IsHitCooldown() const { return isHitCooldown_; }
    bool IsRightPositionSet() const { return isRightPositionSet_; }
    bool IsLeftPositionSet() const { return isLeftPositionSet_; }
    /// Finish pictures not shown yet in this level.
    size_t UnusedFinishSprites() const { return unusedFinishSprites_.size(); }
    /// A world point in the panel's own units, z 0.
    engine::Vector3 WorldToPanel(const engine::Vector3& world);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Canvas* AnnouncersCanvas();
    engine::Transform* ShooterTransform();
    void StageAnnouncer();
    void Slide(engine::RectTransform* rect, float from, float to, const engine::AnimationCurve& position,
               const engine::AnimationCurve& scale, engine::Vector3 standardScale);
    /// A pop-up from the pool with `sprite`, under the parent at `start`, flying to `target`; null when the
    /// pool gives none.
    engine::RectTransform* PopUp(const PerfectAnnouncer& kind, std::shared_ptr<engine::Sprite> sprite,
                                 engine::Vector3 start, engine::Vector3 target);
    engine::Vector3 HitTarget(engine::Vector3 figure);
    engine::Routine HitRoutine(engine::Vector3 figure);
    engine::Routine CritRoutine(engine::Vector3 figure);
    engine::Routine FinishRoutine(engine::Vector3 start, engine::Vector3 end, float delay,
                                  std::shared_ptr<engine::AudioClip> sound, float soundDelay);
    engine::Routine CompletedRoutine();
    engine::Routine FreeSlot(bool right, float seconds);
    static engine::Routine Hide(engine::Ref<engine::RectTransform> popUp, float lifeTime, float scaleDuration,
                                engine::AnimationCurve curve);
    void OnCompleted(sdk::TrackEntry&);
    void Sound(const std::shared_ptr<engine::AudioClip>& clip, bool priority, float volume, float delay);
    void KillStageTweens();

    bool isHitCooldown_ = false;
    float timer_ = 0.0f;
    bool isRightPositionSet_ = false;
    bool isLeftPositionSet_ = false;
    engine::Vector3 bossScale_{1.0f, 1.0f, 1.0f}, stageScale_{1.0f, 1.0f, 1.0f}, numsScale_{1.0f, 1.0f, 1.0f};
    std::vector<std::shared_ptr<engine::Sprite>> unusedFinishSprites_;
    engine::Ref<framework::ObjectPool> poolForObject_;
    engine::Ref<engine::Canvas> announcersCanvas_;
    engine::Ref<engine::Transform> shooterTransform_;
    std::vector<std::shared_ptr<sdk::Tween>> stageTweens_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.UIAnnouncers": the template values above; "Game.UIAnnouncers+PerfectAnnouncer".
void DescribeType(lang::TypeBuilder<UIAnnouncers>& t);
void DescribeType(lang::TypeBuilder<UIAnnouncers::PerfectAnnouncer>& t);

}  // namespace game
