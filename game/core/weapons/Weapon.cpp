/*
 * Turns a shot request into timed bursts of pooled shells. SetParameters copies the weapon's
 * record and works out the waits, ProduceShot runs the bursts and the reload as a coroutine, and
 * LaunchShell gives each shell its damage and direction. The readiness flags are how callers
 * follow a shot's progress. A booster change re-runs SetParameters even in the middle of a shot,
 * so what a running shot has already read stays old while later reads see the new values.
 */
#include "game/core/weapons/Weapon.h"

#include <algorithm>
#include <cmath>

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/boosters/BaseBooster.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/shooter/ShooterUpgrades.h"
#include "game/core/weapons/Shell.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/time/Time.h"

namespace game {
namespace {

constexpr float kRadians = 0.017453292f;

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip, AudioType::Sound, volume, 0.0f);
}

}  // namespace

void Weapon::Awake() {
    SetParameters(Player::CurrentWeapon(), 1.0f);
    // Any state change of this booster recomputes the waits with the same weapon number and
    // impulse multiplier, so both the start and the end of the booster take effect.
    boosterChanged_ = BaseBooster::OnBoosterStateChanged().Subscribe(
        lang::Delegate<void(BoosterType, BoosterState)>([this](BoosterType type, BoosterState) {
            if (type == BoosterType::ShooterUpgrades) SetParameters(weaponNumber_, impulseMultiplier_);
        }));
}

void Weapon::Start() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(parameters_.PassiveClip, AudioType::Ambient, parameters_.PassiveClipVolume, 0.0f);
}

void Weapon::OnDestroy() {
    // Stops the ambient clip that Start began; without a clip there is nothing to stop.
    if (parameters_.PassiveClip)
        if (AudioManager* audio = AudioManager::InstanceIfExist())
            audio->StopAmbient(parameters_.PassiveClip);
}

uint32_t Weapon::Magazine() const {
    return std::max<uint32_t>(parameters_.SizeMagazine, 1);
}

void Weapon::SetParameters(int weapon, float impulseMultiplier) {
    parameters_ = Arsenal::GetWeaponParameters(weapon);
    framework::PoolManager* manager = framework::PoolManager::Instance();
    // With no manager or no shell template the pool is null, and LaunchShell then plays its
    // effects without sending out a shell.
    poolForObject_ =
        manager && parameters_.TemplateShell ? manager->PoolForObject(parameters_.TemplateShell) : nullptr;
    weaponNumber_ = weapon;
    impulseMultiplier_ = impulseMultiplier;
    // With m = 0.5, a RateOfFire of 0.2 and a TimeReload of 2, the waits become 0.1 s between
    // shells, 0.05 s in a double shot and 0.5 s for the reload.
    float m = shooter_upgrades::TimeReloadMultiplier();
    reloadMultiplier_ = m;
    fireRate_ = parameters_.RateOfFire * m;
    fireRateDoubleShot_ = parameters_.RateOfFire * DOUBLE_SHOT_FIRE_RATE_MULTIPLIER * m;
    reloadTime_ = parameters_.TimeReload * m * m;
}

void Weapon::Fire(engine::Transform* target, bool doubleShot) {
    // The readiness flags are not tested here, so a caller that wants one shot at a time checks
    // them first.
    StartCoroutine(ProduceShot(target, doubleShot));
}

engine::Routine Weapon::ProduceShot(engine::Transform* target, bool doubleShot) {
    isReady_ = false;
    isAutoShootReady_ = false;
    // Fixed for the whole shot: a booster change during it alters the reload wait, which is read
    // later, but not this interval.
    float rate = doubleShot ? fireRateDoubleShot_ : fireRate_;
    engine::Ref<engine::Transform> aim = target;
    co_await Burst(aim.Get(), rate);
    if (doubleShot) {
        co_await engine::WaitForSeconds{parameters_.DoubleShootDelay * reloadMultiplier_};
        co_await Burst(aim.Get(), rate);
    }
    // Set before the reload wait, so IsAutoShootReady returns earlier than IsReady by the reload
    // time.
    isAutoShootReady_ = true;
    co_await engine::WaitForSeconds{reloadTime_};
    isReady_ = true;
}

engine::Routine Weapon::Burst(engine::Transform* target, float rate) {
    // The figure may be gone by the time a later shell leaves.
    engine::Ref<engine::Transform> aim = target;
    // Gives up one step first, so no shell leaves within the call that starts the shot.
    co_yield nullptr;
    uint32_t left = Magazine();
    LaunchShell(aim.Get());
    --left;
    EffectPlayer::Play(parameters_.ShootEffect, GetTransform()->Position(), GetTransform());
    Vibrate(parameters_.MagazineVibrationType);
    PlaySound(parameters_.MagazineClip, 1.0f);
    const float plainRate = parameters_.RateOfFire;
    while (left > 0) {
        // A zero interval cannot be divided by in the catch-up below, so the remaining shells
        // leave together.
        if (plainRate <= 0.0f) {
            for (; left > 0; --left) LaunchShell(aim.Get());
            break;
        }
        co_await engine::WaitForSeconds{rate};
        // The shells the elapsed frame should have produced, at the plain interval.
        auto n = static_cast<uint32_t>(std::max(1.0f, std::ceil(engine::Time::DeltaTime() / plainRate)));
        // With a plain interval of 0.02 s and a frame of 0.05 s, n is ceil(2.5) = 3; if only 2
        // shells are left, 2 leave.
        for (; n > 0 && left > 0; --n, --left) LaunchShell(aim.Get());
    }
    // Played at the end of each burst, so a double shot plays it twice.
    PlaySound(parameters_.ReloadClip, 1.0f);
}

bool Weapon::IsShadowWeapon() const {
    // A weapon with no Shooter above it counts as an ordinary one.
    const Shooter* shooter = GetComponentInParent<Shooter>(true);
    return shooter && shooter->IsShadow();
}

void Weapon::LaunchShell(engine::Transform* target) {
    if (framework::ObjectPool* pool = poolForObject_.Get()) {
        pool->Pop([&](engine::GameObject* object) {
            Shell* shell = object->GetComponent<Shell>();
            if (!shell) return;
            bool shadow = IsShadowWeapon();
            // The weapon's damage is split over the burst: 30 damage with a magazine of 5 gives 6
            // per shell.
            float damage = Arsenal::GetWeaponDamage(weaponNumber_) / static_cast<float>(Magazine());
            if (shadow) {
                // A shadow shooter's shells are scaled up by the share: at 0.5, a shell worth 6
                // becomes 12. A share of about zero leaves the damage as it is instead of dividing
                // by it.
                float share = Arsenal::GetWeaponConfig(weaponNumber_)->shotsPercents;
                if (share > engine::Mathf::Epsilon) damage /= share;
            }
            // Spray is in degrees to either side: a value of 10 picks an angle between -10 and 10
            // for each shell.
            float a = parameters_.HasSpray
                          ? engine::Random::Range(-parameters_.Spray, parameters_.Spray) * kRadians
                          : 0.0f;
            engine::Transform* own = GetTransform();
            // Positive angles lean toward the weapon's right, and a negative x scale reverses the
            // up part. Shell::Init expects a unit vector, so the length is divided out and the
            // scale does not change the flight speed.
            engine::Vector3 direction =
                std::cos(a) * (own->Up() * own->LocalScale().x) + std::sin(a) * own->Right();
            float length = direction.Magnitude();
            direction = length > 0.00001f ? direction / length : engine::Vector3::zero;
            shell->Init(own->Position(), direction, damage, impulseMultiplier_,
                        static_cast<int>(Player::GetDamageLevel(weaponNumber_)), target, parameters_.HasSpray,
                        shadow);
        });
    }
    EffectPlayer::Play(parameters_.ShootEffect, GetTransform()->Position(), GetTransform());
    Vibrate(parameters_.ShellVibrationType);
    PlaySound(parameters_.ShotClip, parameters_.ShotClipVolume);
}

void Weapon::Vibrate(sdk::HapticType type) {
    // Requests that come while the gate is closed are dropped, not queued, so a fast burst does
    // not pile up vibrations.
    if (!isVibrationAllow_) return;
    isVibrationAllow_ = false;
    if (VibrationManager* vibration = VibrationManager::Instance()) vibration->PlayVibration(type);
    StartCoroutine(ReopenVibration());
}

engine::Routine Weapon::ReopenVibration() {
    co_await engine::WaitForSeconds{waitVibration};
    isVibrationAllow_ = true;
}

void DescribeType(lang::TypeBuilder<Weapon>& t) {
    // No fields are registered, because the weapon's values come from Arsenal through
    // SetParameters.
    t.Named("Game.Weapon").Base<engine::Behaviour>();
}

}  // namespace game
