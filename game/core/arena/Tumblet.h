#pragma once
// The target figure of a level. The arena hangs it under its anchor; it lets itself down to its rest place,
// hangs there on a spring (and on the rope), swings and turns when shells hit it, throws out coins worth
// every hit's damage, rolls critical hits (twice the coins, each worth half, over twice the time or at twice
// the rate), raises the announcers, and when its health drops below zero it breaks in a shower of coins and
// reports the level's win coins. After a lost level it plays its failure and rises out. Vibration, the hit
// effect and the hit announcer are for the player's own shells; coins, damage, impulses and critical hits
// count for helpers' shells too. Each cooldown is a flag cleared by a routine on the figure, so none outlives
// it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/ITriggerHandler2D.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class AudioClip;
class Collider2D;
class Rigidbody2D;
class SpringJoint2D;
class Template;
class Transform;
}  // namespace engine
namespace legacy_ui {
class ITweener;
class TweenPosition;
class TweenScale;
}  // namespace legacy_ui

namespace game {

class IngameCurrencySpawner;
class Shake;
class Shell;
class TumbletEmotions;

class Tumblet : public engine::Behaviour, public engine::ITriggerHandler2D {
  public:
    /// Coins and spawn-time factor of a critical hit.
    static constexpr uint32_t COINS_CRIT_MULTIPLIER = 2;
    static constexpr int ANIMATION_INDEX = 0;
    /// Hits between two hit announcers.
    static constexpr uint32_t kHitsPerAnnouncer = 7;

    using TumbletBreak = std::function<void(uint32_t winCoins)>;
    using TumbletLeft = lang::Delegate<void(legacy_ui::ITweener&)>;

    static lang::Event<engine::Vector3> NeedHitAnnouncer;
    static lang::Event<engine::Vector3> NeedCritAnnouncer;
    static lang::Event<> NeedTumbletDestroyAnnouncer;
    /// Raised when the figure breaks.
    static lang::Event<> OnTumbletDead;
    /// The broken figure is removed.
    static lang::Event<> OnTumbletDestroy;
    /// The figure starts rising out after a lost level.
    static lang::Event<> OnTumbletLeaveTween;
    /// Every accepted shell hit.
    static lang::Event<> OnShellHit;

    // ---- Scene values
    engine::Vector3 tumbletPlaceOffset;
    /// The point shooters aim at.
    engine::Ref<engine::Transform> terget;
    float coinsSpawnTime = 1.0f;
    bool ignoreCoinsSpawnTime = false;
    float coinsPerSecond = 10.0f;
    float velocityBorder = 7.0f;
    float dragCoefficient = 0.2f;
    engine::Vector2 impulseVector{1.0f, 1.0f};
    float minImpulseMultiplier = 0.5f;
    float maxImpulseMultiplier = 5.3f;
    float verticalTumbletReactionCooldown = 0.1f;
    float horizontalTumbletReactionCooldown = 0.1f;
    engine::Ref<legacy_ui::TweenPosition> appearTween;
    engine::Ref<legacy_ui::TweenPosition> leaveTween;
    engine::Ref<legacy_ui::TweenScale> tweenScale;
    std::vector<engine::Ref<engine::Transform>> partsTransform;
    engine::AnimationCurve partsCurve;
    float squashCooldown = 0.1f;
    std::shared_ptr<engine::Template> hitEffect;
    std::shared_ptr<engine::Template> destroyEffect;
    std::shared_ptr<engine::Template> preDestroyEffect;
    float magnitudeShakeDestroy = 0.0f;
    engine::AnimationCurve curveShakeBeforeDestroy;
    engine::AnimationCurve curveShakeAfterDestroy;
    float durationShakeAfterDestroy = 0.0f;
    sdk::HapticType hitVibrationType = sdk::HapticType::None;
    sdk::HapticType destroyVibrationType = sdk::HapticType::None;
    sdk::HapticType leaveVibrationType = sdk::HapticType::None;
    std::vector<std::shared_ptr<engine::AudioClip>> hitClips;
    float hitClipCooldown = 0.1f;
    std::shared_ptr<engine::AudioClip> destroyClip;
    std::shared_ptr<engine::AudioClip> preDestroyClip;
    std::shared_ptr<engine::AudioClip> leaveClip;
    float leaveClipDelay = 0.0f;
    std::shared_ptr<engine::AudioClip> appearClip;
    std::shared_ptr<engine::AudioClip> appearLoopClip;
    engine::Ref<TumbletEmotions> tumbletEmotions;
    engine::Ref<IngameCurrencySpawner> coinSpawner;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::SpringJoint2D> spring;

    Tumblet();

    /// Hangs the figure under `anchor` one unit above it and lets it down to `position` (plus the offset);
    /// `initOnBreak` receives the win coins when it breaks.
    void Init(engine::Transform* anchor, const engine::Vector3& position, TumbletBreak initOnBreak);
    engine::Transform* Target() const { return terget.Get(); }
    engine::Vector3 Place() const { return place_; }
    void SetPlace(const engine::Vector3& place) { place_ = place; }
    /// After a lost level: the failure, then the rise; `tumbletLeft` runs when the rise ends.
    void Leave(TumbletLeft tumbletLeft);
    /// Ties the figure to the rope's last link.
    void ConnectRopeEnd(engine::Rigidbody2D* endRB);
    /// Breaks the figure at once.
    void KillTumblet() { DeathTumblet(); }
    void SetHealth(float value) { health_ = value; }
    float Health() const { return health_; }
    float HealthMax() const { return healthMax_; }
    uint32_t HitCount() const { return hitCount_; }
    bool IsTumbletReady() const { return isTumbletReady_; }
    bool IsFirstHitHappen() const { return isFirstHitHappen_; }
    bool IsBroken() const { return broken_; }

    /// One shell's hit (a trigger contact with a shell calls it).
    void Hit(const Shell& shell);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    friend void DescribeType(lang::TypeBuilder<Tumblet>& t);
    void AppearTweenCallback(legacy_ui::ITweener& tween);
    void LeaveTumblet(TumbletLeft tumbletLeft);
    void DeathTumblet();
    void Destroy();
    void Swing();
    void Block(bool Tumblet::*flag, float seconds);
    engine::Routine Unblock(bool Tumblet::*flag, float seconds);
    void ShowHealth() const;
    float LevelProgress() const;

    TumbletBreak onBreak_;
    engine::Vector3 place_;
    engine::Ref<engine::Transform> anchorTransform_;
    float healthMax_ = 0.0f;
    float health_ = 0.0f;
    uint32_t hitCount_ = 0;
    bool isFirstHitHappen_ = false;
    bool isSquashAllow_ = true;
    bool isHitSoundAllow_ = true;
    bool isTumbletReady_ = false;
    bool allowPartsSquash_ = true;
    bool allowHitReactionY_ = true;
    bool allowHitReactionX_ = true;
    bool broken_ = false;
    std::shared_ptr<Shake> shake_;
};

/// "Game.Tumblet": the scene values above.
void DescribeType(lang::TypeBuilder<Tumblet>& t);

}  // namespace game
