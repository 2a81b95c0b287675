/*
 * Mounts a shooter's weapon, turns it to the target, plays the body animations and fires. The main
 * shooter fires on TapZone taps, or from a coroutine while the tap is held, and spends ammo_; a
 * shot raises OnShotRelease with the shells left. Helpers listen to that event and fire delayed
 * shots of their own without spending ammunition. A new weapon or skin ends in SetAimAnimation,
 * which renews the track entry that Aim moves, so the weapon and skeleton must be in place first.
 * StartLevel makes the firing subscriptions and FinishLevel drops them.
 */
#include "game/core/shooter/ShooterBody.h"

#include <cmath>

#include "framework/scheduling/Scheduler.h"
#include "game/core/arena/TapZone.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/weapons/Weapon.h"
#include "game/shell/screens/UILevel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"

namespace game {
namespace {

// Degrees per radian, for the result of atan2 in Aim.
constexpr float kDegrees = 57.29578f;

// The tests run from left to right, so the skeleton data is not touched before it is known to
// exist. Callers rely on this before SetAnimation and before using the result of FindAnimation; an
// animation name left empty simply means no animation.
bool HasAnimation(const sdk::SkeletonAnimation* animation, const std::string& name) {
    return animation && animation->IsValid() && animation->skeletonData && !name.empty() &&
           animation->skeletonData->FindAnimation(name);
}

}  // namespace

// Static, so shared by all shooters: this is how the main shooter's shots reach the helpers
// without either side holding a reference. The argument is the ammunition left after the shot.
lang::Event<int> ShooterBody::OnShotRelease;
lang::Event<> ShooterBody::OnOutOfAmmo;

bool ShooterBody::IsShadow() const {
    const Shooter* owner = shooter.Get();
    return owner && owner->IsShadow();
}

// A helper's weapon comes from its ShadowInfo, the main shooter's from the profile. A negative
// number means no weapon, and SetWeapon and StartLevel test for it.
int ShooterBody::currentWeaponNumber() const {
    const Shooter* owner = shooter.Get();
    if (owner && owner->IsShadow()) return owner->GetShadowInfo()->weapon;
    return Player::CurrentWeapon();
}

// Hip weapons and rocket launchers share a mount and differ in their aim animation. The result may
// be null if the scene leaves the mount unset; a value outside the enum throws.
engine::Transform* ShooterBody::GetAimTransform(AimWeapon aim) const {
    switch (aim) {
        case AimWeapon::Hip:
        case AimWeapon::RocketLauncher:
            return hip.Get();
        case AimWeapon::Throw:
            return throwing.Get();
        case AimWeapon::Hands:
            return hands.Get();
    }
    throw lang::InvalidOperationException("Unknow weapon type");
}

void ShooterBody::Start() {
    // Before SetBodySkin, whose last step picks the aim animation from the current weapon. The
    // forced skin then initialises the skeleton even if its asset already matches.
    SetWeapon();
    SetBodySkin(true);
    weaponChanged_ =
        Player::OnChangeWeapon().Subscribe(lang::Delegate<void()>(this, &ShooterBody::SetWeapon));
}

void ShooterBody::Init(lang::Delegate<void()> initOnOutOfAmmo) {
    OnOutOfAmmo.Add(std::move(initOnOutOfAmmo));
}

void ShooterBody::SetWeapon() {
    // All three mounts are cleared, because the previous weapon may have been held in a different
    // way from the new one.
    for (const engine::Ref<engine::Transform>* mount : {&hip, &throwing, &hands})
        if (engine::Transform* transform = mount->Get())
            for (Weapon* old : transform->GetComponents<Weapon>()) engine::Object::Destroy(old);
    currentWeapon_ = nullptr;
    int number = currentWeaponNumber();
    engine::SpriteRenderer* picture = viewWeapon.Get();
    // Without a weapon the picture is emptied and currentWeapon_ stays null, which makes TryFire,
    // Aim and the helper's shot return early.
    if (number < 0) {
        if (picture) picture->SetSprite(nullptr);
        return;
    }
    WeaponParameters parameters = Arsenal::GetWeaponParameters(number);
    engine::Transform* mount = GetAimTransform(parameters.Aim);
    if (!mount) return;
    Weapon* weapon = mount->GetGameObject()->AddComponent<Weapon>();
    currentWeapon_ = weapon;
    // A helper's weapon gets its own number and an impulse value from the helpers' config; the
    // main shooter's weapon is not given parameters here.
    if (IsShadow())
        weapon->SetParameters(number,
                              ShooterShadowsConfig::GetShadowsBulletsImpulseDenominationValue(number));
    if (picture) {
        picture->SetSprite(parameters.View);
        // The picture turns with its mount.
        picture->GetTransform()->SetParent(mount, false);
        picture->GetTransform()->SetLocalPosition(engine::Vector3::zero);
        picture->GetTransform()->SetLocalRotation(engine::Quaternion::identity);
        ShooterShadowsConfig::SetSpriteShader(*picture->GetMaterial(), IsShadow());
    }
    // Last, because it reads the parameters of the weapon mounted above.
    SetAimAnimation();
}

void ShooterBody::SetAimAnimation() {
    Weapon* weapon = currentWeapon_.Get();
    sdk::SkeletonAnimation* animation = body.Get();
    if (!weapon || !animation || !animation->IsValid()) return;
    sdk::AnimationState& state = animation->GetAnimationState();
    // Both tracks are emptied, so neither the old weapon's pose nor an unfinished shot carries
    // over.
    state.ClearTrack(AIM_INDEX);
    state.ClearTrack(FIREARMSHOT_INDEX);
    switch (weapon->Parameters().Aim) {
        case AimWeapon::Throw:
            currentAimAnimation_ = aimHead;
            break;
        case AimWeapon::Hands:
            currentAimAnimation_ = aimArm;
            break;
        case AimWeapon::Hip:
            currentAimAnimation_ = aimShoulder;
            break;
        case AimWeapon::RocketLauncher:
            currentAimAnimation_ = aimRoket;
            break;
    }
    // The entry is kept because Aim sets its time by the angle. Null when the skeleton lacks the
    // animation, and Aim then turns the weapon without posing the body.
    tracker_ = HasAnimation(animation, currentAimAnimation_)
                   ? state.SetAnimation(AIM_INDEX, currentAimAnimation_, false)
                   : nullptr;
}

void ShooterBody::SetFireAnimation() {
    Weapon* weapon = currentWeapon_.Get();
    sdk::SkeletonAnimation* animation = body.Get();
    if (!weapon || !animation) return;
    bool thrown = weapon->Parameters().Aim == AimWeapon::Throw;
    const std::string& name = thrown ? shotThrowing : shotFirearms;
    if (!HasAnimation(animation, name)) return;
    // A throw replaces the aim pose on its own track, while a firearm's shot plays on a separate
    // track beside the pose. In both cases EndFireAnimation brings the aim animation back.
    fireTracker_ =
        animation->GetAnimationState().SetAnimation(thrown ? AIM_INDEX : FIREARMSHOT_INDEX, name, false);
    fireTracker_->OnComplete().Add(
        lang::Delegate<void(sdk::TrackEntry&)>(this, &ShooterBody::EndFireAnimation));
}

void ShooterBody::EndFireAnimation(sdk::TrackEntry& entry) {
    // The handler takes itself off the finished entry, then SetAimAnimation clears both tracks and
    // starts a new aim entry, which also renews tracker_.
    entry.OnComplete().Remove(lang::Delegate<void(sdk::TrackEntry&)>(this, &ShooterBody::EndFireAnimation));
    fireTracker_.reset();
    SetAimAnimation();
}

void ShooterBody::SetBodySkin(bool isForced) {
    sdk::SkeletonAnimation* animation = body.Get();
    if (!animation) return;
    const Shooter* owner = shooter.Get();
    int skin = owner && owner->IsShadow() ? owner->GetShadowInfo()->skin : Player::CurrentSkin();
    auto asset = Skins::GetBodySkeletonAsset(skin);
    // An unknown skin (null asset) leaves the present skeleton alone unless the call is forced.
    if ((asset && asset != animation->skeletonData) || isForced) {
        animation->skeletonData = asset;
        animation->Initialize();
        auto* separator = animation->GetComponent<sdk::SkeletonRenderSeparator>();
        bool skull =
            animation->GetSkeleton() && animation->GetSkeleton()->FindBone(COSMONAUT_SKULL_BONE_NAME);
        size_t splits = animation->separatorSlotNames.size();
        // A skeleton with the skull bone is drawn in one part more: the first separator slot is
        // kept, the skull is added as the second, and a renderer is added for the new part. The
        // count test keeps a skeleton that is already split this way from gaining another
        // renderer.
        if (separator && skull && splits == BODY_SEPARATOR_SLOTS_COUNT) {
            animation->separatorSlotNames = {animation->separatorSlotNames.front(),
                                             COSMONAUT_SKULL_BONE_NAME};
            sdk::SkeletonPartsRenderer* added = separator->AddPartsRenderer();
            // Initialised again because the separator slots changed after the first call.
            animation->Initialize();
            auto& parts = separator->PartsRenderers();
            // The new part takes the first part's sorting order, so it is drawn in the same layer
            // as the rest of this body.
            if (!parts.empty() && parts.front()) added->SetSortingOrder(parts.front()->SortingOrder());
            added->GetTransform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
        } else if (separator && !skull && splits > 1) {
            animation->separatorSlotNames = {animation->separatorSlotNames.front()};
            auto& parts = separator->PartsRenderers();
            if (!parts.empty()) {
                if (sdk::SkeletonPartsRenderer* last = parts.back().Get())
                    engine::Object::Destroy(last->GetGameObject());
                parts.pop_back();
            }
            animation->Initialize();
        }
    }
    // From here on the steps run even if the skeleton was kept, so the walk restarts and the aim
    // entry is renewed on every call.
    ShooterShadowsConfig::SetAnimationShader(*animation, IsShadow());
    if (HasAnimation(animation, walkBody))
        animation->GetAnimationState().SetAnimation(WALK_INDEX, walkBody, true);
    SetAimAnimation();
}

void ShooterBody::Aim() {
    Weapon* weapon = currentWeapon_.Get();
    if (!weapon) return;
    engine::Transform* mount = weapon->GetTransform();
    engine::Vector3 d{0.0f, 1.0f, 0.0f};
    if (engine::Transform* target = target_.Get()) d = target->Position() - mount->Position();
    // The angle is measured from straight up and grows to the left: a target at (1, 1) from the
    // mount gives atan2(-1, 1), or -45 degrees, which tips the mount to the upper right. Without a
    // target the weapon points up.
    float angle = std::atan2(-d.x, d.y) * kDegrees;
    mount->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    // The picture is drawn along its x axis, a quarter turn from the mount's up. Under a mirrored shooter
    // the mount's turn shows mirrored, so the picture turns back by twice the angle: it points where the
    // shells go, held in the mirrored hand.
    if (engine::SpriteRenderer* picture = viewWeapon.Get()) {
        bool mirrored = mount->LossyScale().x < 0.0f;
        // At -45 degrees the picture's local angle is 90 normally and 90 + 90 = 180 under a
        // mirrored shooter.
        picture->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f + (mirrored ? -2.0f * angle : 0.0f)});
    }
    sdk::SkeletonAnimation* animation = body.Get();
    if (tracker_ && HasAnimation(animation, currentAimAnimation_)) {
        float duration = animation->skeletonData->FindAnimation(currentAimAnimation_)->Duration();
        // The animation serves as a scale of poses, not as motion: its start is straight up, its
        // end 90 degrees to either side. At 45 degrees, an animation of 0.5 s is set to 0.25 s.
        // The sign is dropped, so left and right share poses.
        tracker_->SetTrackTime(std::fabs(angle) / 90.0f * duration);
    }
}

void ShooterBody::StartLevel(engine::Transform* initTarget) {
    target_ = initTarget;
    // Counts the player's weapon for helpers too, but a helper does not spend it: TryFire turns
    // helpers away and ShadowShot leaves ammo_ alone.
    ammo_ = Arsenal::GetWeaponMaxAmmo(Player::CurrentWeapon());
    if (IsShadow()) {
        // Once: a helper stays subscribed from level to level and lets go when it is destroyed.
        if (!shadowFire_.Active())
            shadowFire_ =
                OnShotRelease.Subscribe(lang::Delegate<void(int)>(this, &ShooterBody::TryShadowFire));
        return;
    }
    if (UILevel* ui = UILevel::Template.Instance()) ui->Ammo(ammo_);
    tap_ = TapZone::OnTap.Subscribe(lang::Delegate<void()>(this, &ShooterBody::TryFire));
    // Dropped first, since the weapon of this level may not shoot automatically even if the last
    // one did.
    autoTap_.Reset();
    autoUp_.Reset();
    int number = currentWeaponNumber();
    if (number >= 0 && Arsenal::CanWeaponAutoShoot(number)) {
        // Read here and not in SetWeapon, so a weapon changed during a level keeps the earlier
        // cooldown until the next StartLevel.
        autoShootCooldown_ = Arsenal::GetWeaponAutoShootCooldown(number);
        autoTap_ = TapZone::OnTap.Subscribe(lang::Delegate<void()>(this, &ShooterBody::StartAutoShoot));
        autoUp_ = TapZone::OnUp.Subscribe(lang::Delegate<void()>(this, &ShooterBody::FinishAutoShoot));
    }
}

void ShooterBody::FinishLevel() {
    if (IsShadow()) {
        shadowFire_.Reset();
        return;
    }
    tap_.Reset();
    // Ends a hold still in progress; dropping the subscriptions alone would leave the coroutine
    // firing.
    FinishAutoShoot();
    autoTap_.Reset();
    autoUp_.Reset();
}

void ShooterBody::TryFire() {
    Weapon* weapon = currentWeapon_.Get();
    if (IsShadow() || !weapon || !weapon->IsReady() || ammo_ == 0) return;
    SetFireAnimation();
    // The last shell does not advance the count. With a rate of 3, a count of 0 and 10 shells, two
    // single shots leave 9 and 8, and the third is double and leaves 6. The count is not reset
    // between levels.
    if (ammo_ != 1) ++counterForDoubleShot_;
    int rate = Player::GetDoubleShotRate();
    // A rate of 0 (or less) never doubles.
    bool doubleShot = rate > 0 && counterForDoubleShot_ % rate == 0 && ammo_ >= 2;
    weapon->Fire(target_.Get(), doubleShot);
    // A double shot needs at least 2 shells, so the subtraction cannot go below zero.
    ammo_ -= doubleShot ? 2 : 1;
    if (UILevel* ui = UILevel::Template.Instance()) ui->Ammo(ammo_);
    // Raised before OnShotRelease, so listeners hear that the ammunition is gone before helpers
    // are told of the last shot. Both see ammo_ already reduced.
    if (ammo_ == 0) OnOutOfAmmo.Raise();
    OnShotRelease.Raise(static_cast<int>(ammo_));
}

void ShooterBody::StartAutoShoot() {
    // A new tap restarts the wait, but a coroutine already running is kept, so two do not fire
    // side by side.
    timeForAutoShoot_ = 0.0f;
    if (!autoShootRoutine_.IsRunning()) autoShootRoutine_ = StartCoroutine(AutoShoot());
}

void ShooterBody::FinishAutoShoot() {
    if (autoShootRoutine_.IsRunning()) StopCoroutine(autoShootRoutine_);
    autoShootRoutine_ = {};
}

engine::Routine ShooterBody::AutoShoot() {
    while (true) {
        Weapon* weapon = currentWeapon_.Get();
        // The comparison is strict: with a cooldown of 0.5 s and frames of 0.25 s, the timer reads
        // 0, 0.25, 0.5 and 0.75, and the fourth pass fires. While the weapon is not ready the
        // timer keeps growing, so the shot follows on the first pass that finds it ready.
        if (timeForAutoShoot_ > autoShootCooldown_ && weapon && weapon->IsAutoShootReady() &&
            weapon->IsReady()) {
            TryFire();
            timeForAutoShoot_ = 0.0f;
        } else {
            timeForAutoShoot_ += engine::Time::DeltaTime();
        }
        co_yield nullptr;
    }
}

void ShooterBody::TryShadowFire(int shooterAmmo) {
    Weapon* weapon = currentWeapon_.Get();
    // A repeated ammunition count is ignored, so one count leads to at most one shot in a row.
    if (!weapon || !weapon->IsReady() || shooterAmmo == lastShadowShotNumber_) return;
    // The total belongs to the player's weapon, like shooterAmmo, while the helper's own weapon
    // number goes in beside it. After a double shot the count drops by 2, so a helper may see 8
    // and then 6, but not 7.
    int total = static_cast<int>(Arsenal::GetWeaponMaxAmmo(Player::CurrentWeapon()));
    if (!ShooterShadowsConfig::IsNeedreleaseShot(currentWeaponNumber(), shooterAmmo, total)) return;
    lastShadowShotNumber_ = shooterAmmo;
    framework::Scheduler::Instance()->CallMethodWithDelay(
        this, lang::Delegate<void()>(this, &ShooterBody::ShadowShot),
        ShooterShadowsConfig::GetShadowShotDelay());
}

void ShooterBody::ShadowShot() {
    // Looked up again, because the weapon may have been replaced or removed during the delay.
    if (Weapon* weapon = currentWeapon_.Get()) {
        SetFireAnimation();
        weapon->Fire(target_.Get(), false);
    }
}

void DescribeType(lang::TypeBuilder<ShooterBody>& t) {
    t.Named("Game.ShooterBody")
        .Base<engine::Behaviour>()
        .Field("shooter", &ShooterBody::shooter)
        .Field("body", &ShooterBody::body)
        .Field("walkBody", &ShooterBody::walkBody)
        .Field("aimShoulder", &ShooterBody::aimShoulder)
        .Field("aimArm", &ShooterBody::aimArm)
        .Field("aimHead", &ShooterBody::aimHead)
        .Field("aimRoket", &ShooterBody::aimRoket)
        .Field("shotThrowing", &ShooterBody::shotThrowing)
        .Field("shotFirearms", &ShooterBody::shotFirearms)
        .Field("hip", &ShooterBody::hip)
        .Field("hands", &ShooterBody::hands)
        .Field("throwing", &ShooterBody::throwing)
        .Field("viewWeapon", &ShooterBody::viewWeapon);
}

}  // namespace game
