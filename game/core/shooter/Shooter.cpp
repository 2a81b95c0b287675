/*
 * Ties one shooter's body, legs, renderers and pickup area together over a level. Init decides
 * through shadowInfo_ whether this is the main shooter or a helper, and later steps branch on
 * that, so Init comes before StartLevel. StartLevel clears the coin tally and starts the body,
 * Collision fills the tally during play, and FinishLevel stops the body. Currency setup and
 * analytics are left to the main shooter.
 */
#include "game/core/shooter/Shooter.h"

#include "framework/pools/ObjectPoolHelper.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterBody.h"
#include "game/core/shooter/ShooterLegs.h"
#include "game/shell/screens/UILevel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "services/analytics/AnalyticsSystem.h"

namespace game {

void Shooter::Awake() {
    // Lies at the origin until CentreRect first runs; just the size is right by then.
    rect_ = engine::Rect(0.0f, 0.0f, size.x, size.y);
}

void Shooter::Init(lang::Delegate<void()> initOnOutOfAmmo, std::optional<ShadowInfo> info, int shadowNumber) {
    // One subscription each, however often the arena initialises the shooter.
    outOfAmmo_.Reset();
    if (initOnOutOfAmmo) outOfAmmo_ = ShooterBody::OnOutOfAmmo.Subscribe(std::move(initOnOutOfAmmo));
    // Must precede the IsShadow test below, which reads it.
    shadowInfo_ = std::move(info);
    if (IsShadow())
        if (engine::ParticleSystem* dust = dustEffect.Get()) {
            // The reference is dropped first, so a later Init does not return the same effect to
            // the pool twice.
            dustEffect = nullptr;
            framework::ObjectPoolHelper::ReturnToPool(dust->GetGameObject());
        }
    SetShooterPartsOrders(shadowNumber);
    if (!skinChanged_.Active())
        skinChanged_ = Player::OnChangeSkin().Subscribe(lang::Delegate<void()>(this, &Shooter::OnChangeSkin));
}

void Shooter::SetShooterPartsOrders(int shooterIndex) {
    // Gives blocks of three that do not overlap: shooter 0 gets 0, 1, 2 and shooter 1 gets -3, -2,
    // -1, so the whole of shooter 1 lies behind.
    int base = -3 * shooterIndex;
    for (const auto& renderer : bodyRenderers)
        if (renderer) renderer->SetSortingOrder(base);
    if (weaponRenderer) weaponRenderer->SetSortingOrder(base + 1);
    if (handsRenderer) handsRenderer->SetSortingOrder(base + 2);
}

void Shooter::StartLevel(engine::Transform* initTarget) {
    if (ShooterLegs* legs = shooterLegs.Get()) legs->Target = initTarget;
    if (!IsShadow()) {
        if (IngameCurrencySystem* system = IngameCurrencySystem::Template.Instance())
            system->Configure({this, kCurrencyGravity, kCurrencyBorders});
        // Player::Level() is reported and shown one higher: 0 is level 1.
        int level = static_cast<int>(Player::Level()) + 1;
        if (services::AnalyticsSystem* analytics = services::AnalyticsSystem::Instance())
            analytics->LevelStart(level, level, Player::IsBossLevel() ? "boss" : "regular");
    }
    // From here on the steps apply to helpers as well, since every shooter has a tally of its own.
    coins_ = 0.0f;
    if (UILevel* ui = UILevel::Template.Instance()) {
        ui->Coins(0.0f);
        ui->Level(Player::Level() + 1);
    }
    if (ShooterBody* body = shooterBody.Get()) body->StartLevel(initTarget);
}

void Shooter::FinishLevel(const std::string& reason) {
    if (ShooterBody* body = shooterBody.Get()) body->FinishLevel();
    if (!IsShadow())
        if (services::AnalyticsSystem* analytics = services::AnalyticsSystem::Instance())
            analytics->LevelFinish(reason);
}

void Shooter::CentreRect() {
    engine::Transform* transform = GetTransform();
    engine::Vector3 p = transform->Position();
    engine::Vector3 scale = transform->LocalScale();
    // The sign of the scale counts: at x = 2 with Offset.x = 0.5 and a scale of -1 the centre is
    // 1.5, so the rectangle follows a mirrored shooter. Its size is not scaled.
    float cx = p.x + Offset.x * scale.x, cy = p.y + Offset.y * scale.y;
    rect_ = engine::Rect(cx - size.x * 0.5f, cy - size.y * 0.5f, size.x, size.y);
}

void Shooter::Collision(IngameCurrencySystem& system, IngameCurrency& ingameCurrency) {
    if (ingameCurrency.CurrencyType() == IngameCurrencyType::Gem) {
        // A gem with a price of 0 leaves the player's balance untouched but still goes on to the
        // pickup text below.
        if (!engine::Mathf::Approximately(ingameCurrency.Price(), 0.0f))
            Player::AddGems(ingameCurrency.Price());
    } else if (ingameCurrency.CurrencyType() == IngameCurrencyType::Coin) {
        // The tally stays in this object; nothing here adds it to the player's own coins.
        coins_ += ingameCurrency.Price();
        if (UILevel* ui = UILevel::Template.Instance()) ui->Coins(coins_);
    }
    engine::Transform* anchor = collectIngameCurrencyTransform.Get();
    system.TrySpawnCollectText(ingameCurrency, anchor ? anchor->Position() : GetTransform()->Position());
}

void Shooter::OnChangeSkin() {
    // With false the skeleton is rebuilt just when the skin's asset differs. A helper keeps the
    // skin of its ShadowInfo, so the player's new skin does not reach its body.
    if (ShooterBody* body = shooterBody.Get()) body->SetBodySkin(false);
    if (ShooterLegs* legs = shooterLegs.Get()) legs->SetLegsSkin();
}

void DescribeType(lang::TypeBuilder<Shooter>& t) {
    t.Named("Game.Shooter")
        .Base<engine::Behaviour>()
        .Field("shooterBody", &Shooter::shooterBody)
        .Field("shooterLegs", &Shooter::shooterLegs)
        .Field("collectIngameCurrencyTransform", &Shooter::collectIngameCurrencyTransform)
        .Field("size", &Shooter::size)
        .Field("Offset", &Shooter::Offset)
        .Field("dustEffect", &Shooter::dustEffect)
        .Field("bodyRenderers", &Shooter::bodyRenderers)
        .Field("weaponRenderer", &Shooter::weaponRenderer)
        .Field("handsRenderer", &Shooter::handsRenderer);
}

}  // namespace game
