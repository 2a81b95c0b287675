/*
 * Runs the figure from its descent, through the hits, to its break or its rise. Init starts the
 * descent tween, whose callback switches the spring on and lets Update swing the figure. A shell's
 * trigger contact leads to Hit, which pays coins, takes health and calls DeathTumblet once health
 * is below zero. The break has two steps: DeathTumblet starts the coin shower, and the callback
 * given to the spawner runs Destroy. Awake has to run before Init, because Init shows the health
 * that Awake reads from the level.
 */
#include "game/core/arena/Tumblet.h"

#include <cmath>

#include "game/core/arena/TumbletEmotions.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/effects/ParticleEffect.h"
#include "game/core/effects/Shake.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterUpgrades.h"
#include "game/core/weapons/Shell.h"
#include "game/shell/screens/UILevel.h"
#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/HingeJoint2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/physics/SpringJoint2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/tween/Tweens.h"
#include "services/analytics/AnalyticsSystem.h"

namespace game {
namespace {

// Degrees in one radian: atan2 gives radians, while the body's rotation is set in degrees.
constexpr float kDegrees = 57.29578f;
/// The parts' sideways bulge: x scale and seconds.
constexpr float kBulgeScale = 2.2f;
constexpr float kBulgeSeconds = 0.4f;

// Without an audio manager the sound is skipped, so callers need no check of their own.
void Sound(const std::shared_ptr<engine::AudioClip>& clip, AudioType type, float volume, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip, type, volume, delay);
}

void Vibrate(sdk::HapticType type) {
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->PlayVibration(type);
}

// Null when there is no main camera; the result goes straight to Shake::Play.
engine::Transform* MainCameraTransform() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}

}  // namespace

// The events are static, so a listener stays subscribed when one figure is replaced by the next
// and needs no pointer to either.
lang::Event<engine::Vector3> Tumblet::NeedHitAnnouncer;
lang::Event<engine::Vector3> Tumblet::NeedCritAnnouncer;
lang::Event<> Tumblet::NeedTumbletDestroyAnnouncer;
lang::Event<> Tumblet::OnTumbletDead;
lang::Event<> Tumblet::OnTumbletDestroy;
lang::Event<> Tumblet::OnTumbletLeaveTween;
lang::Event<> Tumblet::OnShellHit;

Tumblet::Tumblet() = default;

// References already set in the scene are kept; the figure's own object is searched just for the
// empty ones.
void Tumblet::Awake() {
    if (!tweenScale) tweenScale = GetComponent<legacy_ui::TweenScale>();
    if (!coinSpawner) coinSpawner = GetComponent<IngameCurrencySpawner>();
    if (!body) body = GetComponent<engine::Rigidbody2D>();
    if (!spring) spring = GetComponent<engine::SpringJoint2D>();
    // Both values start equal, so a new figure shows a full bar: 50 / 50 gives 1.
    healthMax_ = health_ = SelectorLevels::GetLevels().GetHealthTumblet(Player::Level());
}

// Shows health as a share of the maximum, so 30 of 120 is shown as 0.25. A maximum of zero gives 0
// instead of a division by zero.
void Tumblet::ShowHealth() const {
    if (UILevel* ui = UILevel::Template.Instance())
        ui->HealthTumblet(healthMax_ != 0.0f ? health_ / healthMax_ : 0.0f);
}

// Stores the rest place in world units, moves the figure above the anchor and starts the descent.
// The spring is left to AppearTweenCallback, which hangs the figure on it when the tween ends.
void Tumblet::Init(engine::Transform* anchor, const engine::Vector3& position, TumbletBreak initOnBreak) {
    place_ = position + tumbletPlaceOffset;
    anchorTransform_ = anchor;
    engine::Transform* transform = GetTransform();
    // Keeps the world position while the parent changes, so the depth read on the next line is
    // still the figure's own.
    transform->SetParent(anchor, true);
    engine::Vector3 own = transform->Position();
    if (anchor) {
        engine::Vector3 a = anchor->Position();
        transform->SetPosition({a.x, a.y + 1.0f, own.z});
    }
    if (legacy_ui::TweenPosition* descent = appearTween.Get()) {
        descent->AddOnFinishedDelegate(legacy_ui::TweenCallback(this, &Tumblet::AppearTweenCallback));
        float anchorY = anchor ? anchor->Position().y : 0.0f;
        // The tween's end is given relative to the anchor, now the parent. With the anchor at y 6
        // and the rest place at y 2, the figure ends at local y -4.
        descent->endPosition = {0.0f, place_.y - anchorY, place_.z};
        descent->ResetTween();
        descent->Play(true);
    }
    ShowHealth();
    onBreak_ = std::move(initOnBreak);
    Sound(appearClip, AudioType::Sound, 1.0f);
}

// Hands the figure over from the tween to physics at the rest place. From here on Update may turn
// it and change its drag.
void Tumblet::AppearTweenCallback(legacy_ui::ITweener&) {
    // Speed gathered during the descent is dropped, so the figure does not start its swing with a
    // jerk.
    if (engine::Rigidbody2D* rb = body.Get()) rb->SetVelocity(engine::Vector2::zero);
    isTumbletReady_ = true;
    if (engine::SpringJoint2D* joint = spring.Get()) {
        // With no connected body the spring hangs from a fixed point of the world, so the
        // connected anchor below is in world units. It is enabled last, once that point is set.
        joint->SetConnectedBody(nullptr);
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor({place_.x, place_.y});
        joint->SetEnabled(true);
    }
    if (legacy_ui::TweenScale* squash = tweenScale.Get()) {
        squash->ResetTween();
        squash->Play(true);
    }
    if (TumbletEmotions* emotions = tumbletEmotions.Get(); emotions && health_ > 0.0f)
        emotions->PlayAppearAnimation();
    // A shell can hit the figure during its descent. The loop is stopped at the first hit alone,
    // so starting it after that hit would leave it playing.
    if (!isFirstHitHappen_) Sound(appearLoopClip, AudioType::Ambient, 1.0f);
}

void Tumblet::Update() {
    if (isTumbletReady_) Swing();
}

// Adds drag to fast movement and keeps the figure's top turned towards the anchor.
void Tumblet::Swing() {
    engine::Rigidbody2D* rb = body.Get();
    if (!rb) return;
    float speed = rb->Velocity().Magnitude();
    // Drag grows with speed: with the default values a speed of 10 gives a drag of 2. At or below
    // the border the drag is not written, so the last value stays.
    if (speed > velocityBorder) rb->SetDrag(speed * dragCoefficient);
    if (engine::Transform* anchor = anchorTransform_.Get()) {
        engine::Vector3 a = anchor->Position(), own = GetTransform()->Position();
        // The angle is zero straight below the anchor. A figure one unit to the right of it and
        // one unit below gets atan2(1, 1), which is 45 degrees.
        rb->SetRotation(std::atan2(-(a.x - own.x), a.y - own.y) * kDegrees);
    }
}

// Starts a cooldown: the flag means "allowed", goes false now and is set true again by the
// routine. Callers test the flag first, so a flag has one routine at a time and an older one
// cannot end a newer cooldown early.
void Tumblet::Block(bool Tumblet::*flag, float seconds) {
    this->*flag = false;
    StartCoroutine(Unblock(flag, seconds));
}

engine::Routine Tumblet::Unblock(bool Tumblet::*flag, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    this->*flag = true;
}

// Contacts with colliders that carry no Shell are ignored.
void Tumblet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (const Shell* shell = other.GetComponent<Shell>()) Hit(*shell);
}

// Gives the health taken as a whole percentage from 0 to 100, rounded down: 30 of 120 left gives
// 75. Health below zero gives 100, and health above the maximum gives 0.
float Tumblet::LevelProgress() const {
    float q = healthMax_ != 0.0f ? health_ / healthMax_ : 0.0f;
    if (q < 0.0f) return 100.0f;
    return std::trunc((1.0f - std::min(q, 1.0f)) * 100.0f);
}

// Takes one shell through feedback, impulse, coins, damage and announcers, in that order. Sounds,
// squashes and impulses have separate cooldowns, so a quick series of shells skips some of them,
// while coins and damage are worked out for each accepted hit.
void Tumblet::Hit(const Shell& shell) {
    // Health of exactly zero is still accepted here: the figure breaks below zero, not at it.
    if (health_ < 0.0f) return;
    const bool own = !shell.IsShadowShot();
    engine::Vector3 position = GetTransform()->Position();
    OnShellHit.Raise();

    // The parts' cooldown equals the tween's length, so a new bulge is not started while the last
    // one is still running.
    if (allowPartsSquash_) {
        for (const auto& part : partsTransform)
            if (engine::Transform* transform = part.Get())
                sdk::Tweens::ScaleAxis(transform, sdk::Axis::X, kBulgeScale, kBulgeSeconds)
                    ->SetEase(partsCurve);
        Block(&Tumblet::allowPartsSquash_, kBulgeSeconds);
    }
    if (own) {
        Vibrate(hitVibrationType);
        EffectPlayer::Play(hitEffect, position, nullptr);
    }
    // The waiting sound ends with the first hit, also when a helper fired it. The flag then keeps
    // AppearTweenCallback from starting the sound.
    if (!isFirstHitHappen_) {
        if (AudioManager* audio = AudioManager::Instance()) audio->StopAmbient(appearLoopClip);
        isFirstHitHappen_ = true;
    }
    // An empty list is skipped, as it has no clip to pick an index for.
    if (isHitSoundAllow_ && !hitClips.empty()) {
        int index = engine::Random::Range(0, static_cast<int>(hitClips.size()));
        Sound(hitClips[static_cast<size_t>(index)], AudioType::Sound, 0.5f);
        Block(&Tumblet::isHitSoundAllow_, hitClipCooldown);
    }
    // The tween restarts from its beginning, so the cooldown keeps rapid fire from holding the
    // figure at the first moments of the squash.
    if (isSquashAllow_) {
        if (legacy_ui::TweenScale* squash = tweenScale.Get()) {
            squash->ResetTween();
            squash->Play(true);
        }
        Block(&Tumblet::isSquashAllow_, squashCooldown);
    }

    // One random factor is drawn for both axes, so a hit that moves both keeps their proportion.
    // With k 2, a force of 3, a direction of (0.6, 0.8) and the default impulseVector, the
    // impulses are 3.6 sideways and 4.8 upwards.
    float k = engine::Random::Range(minImpulseMultiplier, maxImpulseMultiplier) *
              shooter_upgrades::BulletsImpulseMultiplier() * shell.ImpulseMultiplier();
    engine::Vector3 direction = shell.Direction();
    if (engine::Rigidbody2D* rb = body.Get()) {
        // The axes are pushed separately because each has its own cooldown: with unequal times, a
        // shell may move the figure along one axis and not the other.
        if (allowHitReactionY_) {
            rb->AddForce({0.0f, k * shell.Force() * direction.y * impulseVector.y},
                         engine::ForceMode2D::Impulse);
            Block(&Tumblet::allowHitReactionY_, verticalTumbletReactionCooldown);
        }
        if (allowHitReactionX_) {
            rb->AddForce({k * shell.Force() * impulseVector.x * direction.x, 0.0f},
                         engine::ForceMode2D::Impulse);
            Block(&Tumblet::allowHitReactionX_, horizontalTumbletReactionCooldown);
        }
    }

    // One roll decides the damage, the coins and the announcer, so they agree. A chance of 0.05
    // makes rolls below 0.05 critical.
    bool critical = engine::Random::Value() < Player::GetCritChance();
    float damage = critical ? shell.CritDamage() : shell.Damage();
    // Coins are thrown before the damage is taken, so the hit that breaks the figure still pays
    // for its full damage. A figure at exactly zero pays nothing more.
    if (health_ > 0.0f)
        if (IngameCurrencySpawner* spawner = coinSpawner.Get()) {
            uint32_t factor = critical ? COINS_CRIT_MULTIPLIER : 1;
            uint32_t count = Arsenal::GetWeaponCoins(Player::CurrentWeapon()) * factor;
            auto mode =
                ignoreCoinsSpawnTime ? IngameCurrencySpawner::Type::Speed : IngameCurrencySpawner::Type::Time;
            // The factor keeps the throw in step with the doubled count. If the weapon gives 3
            // coins and the spawn time is 1 second, a critical hit throws 6 coins over 2 seconds;
            // in speed mode a rate of 10 becomes 20.
            float value =
                (ignoreCoinsSpawnTime ? coinsPerSecond : coinsSpawnTime) * static_cast<float>(factor);
            // A critical hit throws twice the coins worth the shell's plain damage: each worth half as much.
            spawner->SpawnIngameCurrency(count, shell.Damage(), mode, value, true, nullptr);
        }
    health_ -= damage;
    // The bar and the reported progress are updated after the subtraction, so both include this
    // hit.
    ShowHealth();
    services::AnalyticsSystem::SetLevelProgress(static_cast<int32_t>(LevelProgress()));

    // The count can pass the limit: if helpers bring it to 9, the player's next hit makes it 10,
    // raises the announcer and starts again from 0.
    ++hitCount_;
    // A helper's hit counts, but only the player's own hit raises the announcer.
    if (own && hitCount_ >= kHitsPerAnnouncer) {
        NeedHitAnnouncer.Raise(position);
        hitCount_ = 0;
    }
    if (critical) NeedCritAnnouncer.Raise(position);
    if (health_ < 0.0f) DeathTumblet();
    if (own) EffectPlayer::Play(shell.EffectTumblet(), position, GetTransform());
}

// Starts the break; the figure stays in place while the coin shower runs. Reached from Hit when
// health falls below zero and from KillTumblet at any health.
void Tumblet::DeathTumblet() {
    if (broken_) return;
    // Set before the event is raised, so a listener that calls KillTumblet returns at once instead
    // of starting a second shower.
    broken_ = true;
    if (!OnTumbletDead.Empty()) OnTumbletDead.Raise();
    // The broken figure takes no more shells through contacts while it waits for the shower to
    // end.
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);

    Levels& levels = SelectorLevels::GetLevels();
    uint32_t level = Player::Level();
    // The shower grows evenly with the level: a base of 20 and a step of 5 give 35 coins at level
    // 3.
    uint32_t showerCount = levels.CoinsBase() + levels.CoinsUpgrate() * level;
    // Clamped at zero before the cast, since a negative float cannot be converted to an unsigned
    // number. In the default rounding mode halves go to the even number: 12.5 becomes 12 and 13.5
    // becomes 14.
    auto winCoins = static_cast<uint32_t>(std::max(0.0f, std::nearbyint(levels.WinCoins(level))));

    engine::Transform* transform = GetTransform();
    engine::Vector3 position = transform->Position();
    // The break's effect times the shower and the shake.
    engine::GameObject* breaking = nullptr;
    if (preDestroyEffect) {
        breaking =
            engine::Object::Instantiate(preDestroyEffect.get(), position, engine::Quaternion::identity);
        if (breaking) breaking->GetTransform()->SetParent(transform, true);
    }
    // Stays 0 when there is no effect or it holds no particle system; the shower and the shake are
    // then given a time of zero.
    float t = 0.0f;
    if (breaking)
        if (auto* particles = breaking->GetComponentInChildren<engine::ParticleSystem>())
            t = particles->Main().duration;

    // The shower's coins carry no value; the level's reward goes separately through onBreak_. The
    // callback is the one place that calls Destroy.
    if (IngameCurrencySpawner* spawner = coinSpawner.Get())
        spawner->SpawnIngameCurrency(showerCount, 0.0f, IngameCurrencySpawner::Type::Time, t, true,
                                     [this] { Destroy(); });
    // Kept in shake_ so that Destroy can stop it if it is still running.
    shake_ = Shake::Play(MainCameraTransform(), t, magnitudeShakeDestroy, curveShakeBeforeDestroy);
    Sound(preDestroyClip, AudioType::Sound, 0.7f);
    if (onBreak_) onBreak_(winCoins);
    if (legacy_ui::TweenScale* squash = tweenScale.Get()) {
        squash->ResetTween();
        // Ping-pong makes the squash run back and forth for as long as the broken figure is there,
        // instead of once as after a hit.
        squash->style = legacy_ui::Style::PingPong;
        squash->endScale = {1.3f, 0.8f, 1.0f};
        squash->Play(true);
    }
    if (TumbletEmotions* emotions = tumbletEmotions.Get()) emotions->PlayDestroyAnimation();
}

// Second step of the break: swaps the waiting shake for the final one, plays the last effects and
// removes the figure's object.
void Tumblet::Destroy() {
    if (shake_) shake_->Stop();
    OnTumbletDestroy.Raise();
    Vibrate(destroyVibrationType);
    // Given no transform of the figure, whose object is destroyed at the end of this method.
    EffectPlayer::Play(destroyEffect, GetTransform()->Position(), nullptr);
    Sound(destroyClip, AudioType::PrioritySound, 2.5f);
    shake_ = Shake::Play(MainCameraTransform(), durationShakeAfterDestroy, magnitudeShakeDestroy,
                         curveShakeAfterDestroy);
    NeedTumbletDestroyAnnouncer.Raise();
    engine::Object::Destroy(GetGameObject());
}

// The sound starts at once with its own delay, while the rise waits for the failure animation. A
// figure without emotions rises immediately.
void Tumblet::Leave(TumbletLeft tumbletLeft) {
    Sound(leaveClip, AudioType::Sound, 1.0f, leaveClipDelay);
    TumbletEmotions* emotions = tumbletEmotions.Get();
    if (!emotions) {
        LeaveTumblet(std::move(tumbletLeft));
        return;
    }
    // The animation may end after the figure is gone, so the callback holds a Ref and checks it,
    // and also skips a figure already marked for removal.
    engine::Ref<Tumblet> self = this;
    emotions->PlayFailAnimation([self, tumbletLeft] {
        if (Tumblet* figure = self.Get(); figure && !figure->IsDestroyPending())
            figure->LeaveTumblet(tumbletLeft);
    });
}

void Tumblet::LeaveTumblet(TumbletLeft tumbletLeft) {
    OnTumbletLeaveTween.Raise();
    // Stops Swing, which would otherwise go on turning the figure and changing its drag during the
    // rise.
    isTumbletReady_ = false;
    // The spring would pull the figure back to its rest place against the tween.
    if (engine::SpringJoint2D* joint = spring.Get()) joint->SetEnabled(false);
    // A figure made without a rise of its own rises with its descent's tween, or a plain one.
    legacy_ui::TweenPosition* rise = leaveTween ? leaveTween.Get() : appearTween.Get();
    if (!rise) rise = GetGameObject()->AddComponent<legacy_ui::TweenPosition>();
    rise->SetOnFinishedDelegate(tumbletLeft);
    engine::Transform* transform = GetTransform();
    engine::Vector3 world = transform->Position();
    // The rise starts where the figure hangs now, which may be off the rest place if it is still
    // swinging.
    rise->beginPosition = transform->LocalPosition();
    rise->endPosition = {world.x, 1.0f, world.z};
    rise->ResetTween();
    rise->Play(true);
    if (legacy_ui::TweenScale* squash = tweenScale.Get()) {
        squash->ResetTween();
        squash->Play(true);
    }
    Vibrate(leaveVibrationType);
}

// Joins the figure's origin to the origin of the link's body. Each call adds another hinge, so it
// is meant for one call per rope.
void Tumblet::ConnectRopeEnd(engine::Rigidbody2D* endRB) {
    auto* hinge = GetGameObject()->AddComponent<engine::HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(endRB);
    hinge->SetAnchor({0.0f, 0.0f});
    hinge->SetConnectedAnchor({0.0f, 0.0f});
}

// The registered names are strings of their own, "terget" included, so renaming a member does not
// change them. Health, cooldown flags and other running state are not registered.
void DescribeType(lang::TypeBuilder<Tumblet>& t) {
    t.Named("Game.Tumblet")
        .Base<engine::Behaviour>()
        .Field("tumbletPlaceOffset", &Tumblet::tumbletPlaceOffset)
        .Field("terget", &Tumblet::terget)
        .Field("coinsSpawnTime", &Tumblet::coinsSpawnTime)
        .Field("ignoreCoinsSpawnTime", &Tumblet::ignoreCoinsSpawnTime)
        .Field("coinsPerSecond", &Tumblet::coinsPerSecond)
        .Field("velocityBorder", &Tumblet::velocityBorder)
        .Field("dragCoefficient", &Tumblet::dragCoefficient)
        .Field("impulseVector", &Tumblet::impulseVector)
        .Field("minImpulseMultiplier", &Tumblet::minImpulseMultiplier)
        .Field("maxImpulseMultiplier", &Tumblet::maxImpulseMultiplier)
        .Field("verticalTumbletReactionCooldown", &Tumblet::verticalTumbletReactionCooldown)
        .Field("horizontalTumbletReactionCooldown", &Tumblet::horizontalTumbletReactionCooldown)
        .Field("appearTween", &Tumblet::appearTween)
        .Field("leaveTween", &Tumblet::leaveTween)
        .Field("tweenScale", &Tumblet::tweenScale)
        .Field("partsTransform", &Tumblet::partsTransform)
        .Field("partsCurve", &Tumblet::partsCurve)
        .Field("squashCooldown", &Tumblet::squashCooldown)
        .Field("hitEffect", &Tumblet::hitEffect)
        .Field("destroyEffect", &Tumblet::destroyEffect)
        .Field("preDestroyEffect", &Tumblet::preDestroyEffect)
        .Field("magnitudeShakeDestroy", &Tumblet::magnitudeShakeDestroy)
        .Field("curveShakeBeforeDestroy", &Tumblet::curveShakeBeforeDestroy)
        .Field("curveShakeAfterDestroy", &Tumblet::curveShakeAfterDestroy)
        .Field("durationShakeAfterDestroy", &Tumblet::durationShakeAfterDestroy)
        .Field("hitVibrationType", &Tumblet::hitVibrationType)
        .Field("destroyVibrationType", &Tumblet::destroyVibrationType)
        .Field("leaveVibrationType", &Tumblet::leaveVibrationType)
        .Field("hitClips", &Tumblet::hitClips)
        .Field("hitClipCooldown", &Tumblet::hitClipCooldown)
        .Field("destroyClip", &Tumblet::destroyClip)
        .Field("preDestroyClip", &Tumblet::preDestroyClip)
        .Field("leaveClip", &Tumblet::leaveClip)
        .Field("leaveClipDelay", &Tumblet::leaveClipDelay)
        .Field("appearClip", &Tumblet::appearClip)
        .Field("appearLoopClip", &Tumblet::appearLoopClip)
        .Field("tumbletEmotions", &Tumblet::tumbletEmotions)
        .Field("coinSpawner", &Tumblet::coinSpawner)
        .Field("body", &Tumblet::body)
        .Field("spring", &Tumblet::spring);
}

}  // namespace game
