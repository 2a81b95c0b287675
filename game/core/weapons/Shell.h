#pragma once
// A pooled projectile. It flies straight along Direction and speeds up; once it is below its target, a shell
// of a weapon without spray points straight at the target every frame, one of a spraying weapon turns toward
// it by as many degrees per second as it still has to turn, at most REDUCE_SHELL_ANGLE. It ends at its first
// trigger contact: it reports itself (OnShellDestroy, the arena counts shells), hands an obstacle its hit,
// and goes back to its pool; the figure reads its values on its own side of the same contact, which stay
// valid after the shell is back in the pool. A shell that meets neither the figure nor an obstacle (a wall)
// ends silently. Shells on a layer of their own pass through each other. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/ITriggerHandler2D.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class AudioClip;
class Collider2D;
class Template;
class TrailRenderer;
class Transform;
}  // namespace engine
namespace framework {
class ObjectPool;
}

namespace game {

class ArrayGradients;
class TrailEffect;

class Shell : public engine::Behaviour, public engine::ITriggerHandler2D {
  public:
    /// Degrees per second: the fastest a spraying weapon's shell turns toward its target.
    static constexpr float REDUCE_SHELL_ANGLE = 55.0f;
    static constexpr float CRIT_DAMAGE_MULTIPLIER = 2.0f;

    /// Raised by every Init.
    static lang::Event<> OnShellSpawn;
    /// Raised once per shell, with the collider it ended on.
    static lang::Event<engine::Collider2D*> OnShellDestroy;

    // ---- Template values
    float speed = 1.0f;
    float force = 1.0f;
    /// Spin of the picture; 0 turns the picture along the flight.
    float rotationsPerSecond = 0.0f;
    /// Speed gained per second.
    float acceleration = 0.0f;
    engine::Ref<engine::Transform> sprite;
    engine::Ref<engine::TrailRenderer> trail;
    std::shared_ptr<ArrayGradients> trailGradients;
    std::shared_ptr<engine::Template> trailEffect;
    std::shared_ptr<engine::Template> destroyEffect;
    std::shared_ptr<engine::Template> tumbletEffect;
    sdk::HapticType destroyVibrationType = sdk::HapticType::None;
    std::shared_ptr<engine::AudioClip> hit;

    /// Sets up a flight: from `position` along `initDirection` (a unit vector), worth `damage`, aiming at
    /// `target`; `level` (the weapon's damage level) picks the trail's colour.
    void Init(const engine::Vector3& position, const engine::Vector3& initDirection, float damage,
              float impulseMultiplier, int level, engine::Transform* target, bool canWeaponSpray,
              bool isShadowShot);

    float Force() const { return force; }
    float Damage() const { return damage_; }
    float CritDamage() const { return critDamage_; }
    engine::Vector3 Direction() const { return direction_; }
    float ImpulseMultiplier() const { return impulseMultiplier_; }
    bool IsShadowShot() const { return isShadowShot_; }
    const std::shared_ptr<engine::Template>& EffectTumblet() const { return tumbletEffect; }
    const std::shared_ptr<engine::Template>& TrailEffectTemplate() const { return trailEffect; }
    float CurrentSpeed() const { return currentSpeed_; }
    bool IsCollisionHappened() const { return isCollisionHappened_; }

    /// One frame of flight (Update calls it with the frame's time).
    void Fly(float deltaTime);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    friend void DescribeType(lang::TypeBuilder<Shell>& t);
    void TurnPicture(float deltaTime);
    void Release();

    float angle_ = 0.0f;
    float currentSpeed_ = 0.0f;
    bool isCollisionHappened_ = false;
    engine::Ref<TrailEffect> currentTrailEffect_;
    engine::Ref<framework::ObjectPool> poolForTrailEffect_;
    engine::Ref<engine::Transform> tumblet_;
    bool shouldSetPerfectDirection_ = false;
    float damage_ = 0.0f;
    float critDamage_ = 0.0f;
    engine::Vector3 direction_ = engine::Vector3::up;
    float impulseMultiplier_ = 1.0f;
    bool isShadowShot_ = false;
};

/// "Game.Shell": the template values above.
void DescribeType(lang::TypeBuilder<Shell>& t);

}  // namespace game
