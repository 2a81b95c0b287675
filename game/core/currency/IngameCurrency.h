#pragma once
// A coin or gem on the arena's field: a pooled object that the field-currency system moves itself in every
// fixed step (its own gravity, two side walls, a floor; no physics body) and hands to the shooter when the
// shooter's pickup rectangle overlaps its own. Its Price is what it is worth; it spins about the vertical
// axis while it lives. With expiry on it goes back to its pool `lifeTime` seconds after it was thrown, with
// no effect, sound or text, and its value is lost. Main thread.

#include <memory>

#include "game/core/currency/IngameCurrencyType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game {

class IngameCurrencySystem;

class IngameCurrency : public engine::Behaviour {
  public:
    /// Height above the floor within which the floor's friction acts, in world units.
    static constexpr float OffsetYForGroundDetection = 0.1f;

    // ---- Designer data
    IngameCurrencyType currencyType = IngameCurrencyType::None;
    float rotationsPerSecond = 1.0f;
    float lifeTime = 3.0f;
    /// The pickup rectangle at scale 1, world units.
    engine::Vector2 size;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    /// Share of the downward speed kept, upward, when it bounces on the floor.
    float bounciness = 0.4f;
    /// Share of the horizontal speed lost per fixed step on the floor.
    float friction = 0.0f;
    std::shared_ptr<engine::Template> destroyEffect;
    std::shared_ptr<engine::Template> currencyTextTemplate;
    std::shared_ptr<engine::AudioClip> collectClip;
    float collectVolume = 1.0f;
    sdk::HapticType destroyVibrationType = sdk::HapticType::None;

    IngameCurrency();

    IngameCurrencyType CurrencyType() const { return currencyType; }
    sdk::HapticType DestroyVibrationType() const { return destroyVibrationType; }
    float Price() const { return price_; }
    void SetPrice(float price) { price_ = price; }
    /// World units, centred on the object after each step.
    const engine::Rect& Rect() const { return rect_; }
    void SetRect(const engine::Rect& rect) { rect_ = rect; }
    engine::Vector3 Velocity() const { return velocity_; }
    /// The local z of the template, taken when the object was made (pooled objects rest elsewhere).
    float TemplateZ() const { return templateZ_; }

    /// Thrown out: worth `price`, a random size between minScale and maxScale, moving at `impulse`; it joins
    /// the system's live set after the current step.
    void Init(IngameCurrencySystem* system, float price, const engine::Vector3& impulse,
              bool isAutodestroyEnabled);
    /// One fixed step of its own motion: gravity, the walls (x of borders.x and borders.z), the floor (y of
    /// borders.y, with bounce and friction); there is no ceiling.
    void UpdateTransform(float deltaTime, const engine::Vector3& borders, const engine::Vector3& gravity);
    /// Picked up: its effect, back to its pool, its sound and vibration through the gates of its type.
    void Collision();
    /// Leaves the system's live set and goes back to its pool (an object without a pool is destroyed).
    void Release();
    /// Starts the expiry countdown.
    void ForceStartAutodestroy();
    void SpawnCollectText(float price, const engine::Vector3& position);
    void PlayCollectSound();
    void PlayVibrationEffect();
    /// The expiry routine: `lifeTime` game seconds, then Release.
    engine::Routine Destroy();

  protected:
    void Awake() override;
    void Update() override;

  private:
    friend void DescribeType(lang::TypeBuilder<IngameCurrency>& t);
    void CentreRect();

    engine::Ref<IngameCurrencySystem> ingameCurrencySystem_;
    engine::Vector3 velocity_;
    float angle_ = 0.0f;
    engine::Vector3 baseScale_ = engine::Vector3::one;
    float templateZ_ = 0.0f;
    float price_ = 0.0f;
    engine::Rect rect_;
};

/// "Game.IngameCurrency": the designer fields above.
void DescribeType(lang::TypeBuilder<IngameCurrency>& t);

}  // namespace game
