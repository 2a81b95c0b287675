/*
 * Moves the shooter along its local x frame by frame and keeps facing and leg animation in step.
 * Start sets speed, direction, facing and animation name before the skin is loaded; Update then
 * passes the frame time to Walk. Direction and facing change separately, and each change swaps the
 * two walk animations once, so forward means walking the way the shooter faces.
 */
#include "game/core/shooter/ShooterLegs.h"

#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/shooter/ShooterUpgrades.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace game {

lang::Event<> ShooterLegs::OnFlip;
float ShooterLegs::Offset = 0.0f;

void ShooterLegs::Start() {
    speedChanged_ =
        Player::OnChangeShooterSpeed().Subscribe(lang::Delegate<void()>(this, &ShooterLegs::ChangeSpeed));
    speed_ = PlayerConfig::GetSpeed(Player::SpeedLevel());
    direction_ = 1.0f;
    atLeft_ = true;
    currentAnimation_ = WALK_FORWARD;
    // Comes last because loading the skin ends by playing the animation named above.
    SetLegsSkin();
}

void ShooterLegs::ChangeSpeed() {
    speed_ = PlayerConfig::GetSpeed(Player::SpeedLevel());
}

float ShooterLegs::Period() const {
    // Four borders make one round trip: border 4.5 at speed 3 gives 18 units in 6 seconds.
    return border * 4.0f / PlayerConfig::GetSpeed(Player::SpeedLevel());
}

engine::Vector3 ShooterLegs::GetTargetPosition() const {
    const engine::Transform* target = Target.Get();
    // With the fallback's x of 0, a shooter without a target turns towards world x 0 after walking
    // past it.
    return target ? target->Position() : engine::Vector3{0.0f, 1.0f, 0.0f};
}

void ShooterLegs::SetLegsSkin() {
    sdk::SkeletonAnimation* animation = legs.Get();
    if (!animation) return;
    std::string name = currentAnimation_.empty() ? WALK_FORWARD : currentAnimation_;
    const Shooter* owner = shooter.Get();
    int skin = owner && owner->IsShadow() ? owner->GetShadowInfo()->skin : Player::CurrentSkin();
    animation->skeletonData = Skins::GetLegsSkeletonAsset(skin);
    animation->Initialize();
    ShooterShadowsConfig::SetAnimationShader(*animation, owner && owner->IsShadow());
    PlayLegs(name);
}

void ShooterLegs::PlayLegs(const std::string& name) {
    // Kept before the checks, so the toggling stays right even while no skeleton can play the
    // name.
    currentAnimation_ = name;
    sdk::SkeletonAnimation* animation = legs.Get();
    if (!animation || !animation->IsValid() || !animation->skeletonData ||
        !animation->skeletonData->FindAnimation(name))
        return;
    animation->GetAnimationState().SetAnimation(0, name, true);
}

void ShooterLegs::SwitchWalkAnimation() {
    PlayLegs(currentAnimation_ == WALK_FORWARD ? WALK_BACK : WALK_FORWARD);
}

void ShooterLegs::Update() {
    const Shooter* owner = shooter.Get();
    if (owner && owner->IsMovingDisabled()) return;
    Walk(engine::Time::DeltaTime());
}

void ShooterLegs::Walk(float deltaTime) {
    engine::Transform* transform = GetTransform();
    float velocity = speed_ * shooter_upgrades::MoveSpeedMultiplier();
    float x = transform->LocalPosition().x;
    float step = velocity * direction_ * deltaTime;
    // A step that would cross the border is taken the other way in the same frame: at x 4.4 with
    // border 4.5, a step of 0.3 would reach 4.7, so the shooter moves to 4.1 instead.
    if (x + step > border || x + step < -border) {
        direction_ = -direction_;
        SwitchWalkAnimation();
    }
    transform->Translate(engine::Vector3::right * (velocity * direction_ * deltaTime), engine::Space::Self);
    if (border > 0.0f) Offset = transform->LocalPosition().x / border;

    float targetX = GetTargetPosition().x, ownX = transform->Position().x;
    // Equal x keeps the facing. If the walk also reversed this frame, this second swap brings the
    // earlier animation back, which is right because direction and facing both changed.
    if ((atLeft_ && targetX < ownX) || (!atLeft_ && targetX > ownX)) {
        transform->SetLocalScale(atLeft_ ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                         : engine::Vector3{1.0f, 1.0f, 1.0f});
        SwitchWalkAnimation();
        atLeft_ = !atLeft_;
        OnFlip.Raise();
    }
}

void DescribeType(lang::TypeBuilder<ShooterLegs>& t) {
    t.Named("Game.ShooterLegs")
        .Base<engine::Behaviour>()
        .Field("border", &ShooterLegs::border)
        .Field("shooter", &ShooterLegs::shooter)
        .Field("legs", &ShooterLegs::legs)
        .Field("WALK_FORWARD", &ShooterLegs::WALK_FORWARD)
        .Field("WALK_BACK", &ShooterLegs::WALK_BACK);
}

}  // namespace game
