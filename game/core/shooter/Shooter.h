#pragma once
// The player's character at the bottom of the arena, or one of its helpers (a shooter with a ShadowInfo: a
// skin and a weapon of its own, drawn in the shadow look). The root of the three shooter components: the
// level start and end, the level's coin tally, picking up the coins and gems of the field, the draw order and
// skin changes. The main shooter configures the field currency and reports the level to analytics. Main
// thread.

#include <optional>
#include <string>
#include <vector>

#include "game/core/profile/Player.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class IngameCurrency;
class IngameCurrencySystem;
class ShooterBody;
class ShooterLegs;

class Shooter : public engine::Behaviour {
  public:
    /// The field currency's world: gravity and the borders (left wall x, floor y, right wall x).
    static constexpr engine::Vector3 kCurrencyGravity{0.0f, -25.0f, 0.0f};
    static constexpr engine::Vector3 kCurrencyBorders{-6.21f, -6.51f, 6.21f};

    // ---- Scene values
    engine::Ref<ShooterBody> shooterBody;
    engine::Ref<ShooterLegs> shooterLegs;
    /// Where pickup texts appear.
    engine::Ref<engine::Transform> collectIngameCurrencyTransform;
    /// The pickup rectangle's size, world units.
    engine::Vector2 size;
    /// The pickup rectangle's offset from the shooter, scaled by the shooter's scale.
    engine::Vector3 Offset;
    /// Walking dust (the main shooter's only).
    engine::Ref<engine::ParticleSystem> dustEffect;
    std::vector<engine::Ref<engine::Renderer>> bodyRenderers;
    engine::Ref<engine::SpriteRenderer> weaponRenderer;
    engine::Ref<engine::Renderer> handsRenderer;

    /// `initOnOutOfAmmo` (empty for a helper) is called when the main shooter's ammunition runs out; `info`
    /// (none for the main shooter) makes a helper; `shadowNumber` orders the drawing (0 in front).
    void Init(lang::Delegate<void()> initOnOutOfAmmo, std::optional<ShadowInfo> info, int shadowNumber);
    /// Body renderers at -3n, the weapon at -3n + 1, the hands at -3n + 2.
    void SetShooterPartsOrders(int shooterIndex);
    void StartLevel(engine::Transform* initTarget);
    /// Ends the level's firing; the main shooter reports `reason` ("win", "lose", "restart") to analytics.
    void FinishLevel(const std::string& reason);
    /// Picked up by the field currency: a gem goes to the player at once, a coin to the level's tally.
    void Collision(IngameCurrencySystem& system, IngameCurrency& ingameCurrency);
    void OnChangeSkin();

    bool IsShadow() const { return shadowInfo_.has_value(); }
    const std::optional<ShadowInfo>& GetShadowInfo() const { return shadowInfo_; }
    void SetShadowInfo(std::optional<ShadowInfo> info) { shadowInfo_ = std::move(info); }
    /// The level's coin tally.
    float Coins() const { return coins_; }
    void SetCoins(float coins) { coins_ = coins; }
    /// The pickup rectangle (world units); the field currency centres it every step (CentreRect).
    const engine::Rect& Rect() const { return rect_; }
    /// Centres the pickup rectangle at the shooter's position plus Offset times its local scale.
    void CentreRect();
    bool IsMovingDisabled() const { return isMovingDisabled_; }
    void SetIsMovingDisabled(bool disabled) { isMovingDisabled_ = disabled; }

  protected:
    void Awake() override;

  private:
    std::optional<ShadowInfo> shadowInfo_;
    float coins_ = 0.0f;
    engine::Rect rect_;
    bool isMovingDisabled_ = false;
    lang::Subscription outOfAmmo_;
    lang::Subscription skinChanged_;
};

/// "Game.Shooter": the scene values above.
void DescribeType(lang::TypeBuilder<Shooter>& t);

}  // namespace game
