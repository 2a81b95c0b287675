#pragma once
// Something in the line of fire between the shooter and the figure. It grows in when it starts, takes the
// shells that end on it, pays coins for the damage it takes (never more than the health it had left), shows
// cracks as it loses health (a crack mask nearest each hit is revealed for every health segment lost),
// pulses and sounds on a hit, and goes when its health drops below zero: at once when the killing hit pays
// nothing, else when its last coin is out. Hits on an obstacle that is already going are ignored, so it pays
// no negative coins and goes once. Main thread.

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class SpriteMask;
class Template;
class TrailRenderer;
}  // namespace engine
namespace legacy_ui {
class TweenScale;
}

namespace game {

class IngameCurrencySpawner;
class Shell;

class Obstacle : public engine::Behaviour {
  public:
    // ---- Template values
    engine::AnimationCurve appearCurve;
    float appearDuration = 0.0f;
    float appearDelay = 0.0f;
    std::shared_ptr<engine::AudioClip> hitClip;
    float hitClipCooldown = 0.1f;
    /// Crack masks, hidden at first; a revealed one leaves the list.
    std::vector<engine::Ref<engine::SpriteMask>> damageMasks;
    /// The pooled hit particles (an ObstacleEffect).
    std::shared_ptr<engine::Template> obstacleEffect;
    /// The hit pulse; the obstacle's own scale tween when not set.
    engine::Ref<legacy_ui::TweenScale> tween;
    float Health = 0.0f;

    /// The hit of a shell that ended on the obstacle.
    virtual void OnShellHit(const Shell& shell);

    legacy_ui::TweenScale* Tween() const;
    float MaxHealth() const { return maxHealth_; }
    int ActiveDamageMasksCount() const { return activeDamageMasksCount_; }
    bool IsGoing() const { return Health < 0.0f; }

  protected:
    /// The appearance; ArenaObstacle sizes and starts its movement first.
    void Start() override;
    /// Runs when the appearance ends.
    virtual void TweenScaleCallback() {}

  private:
    void RevealCracks(const engine::Vector3& at);
    engine::Routine GrowTrail(float widthMultiplier);
    engine::Routine AllowHitSound();

    bool isHitSoundAllow_ = true;
    int activeDamageMasksCount_ = 0;
    float healthDamageSegment_ = 0.0f;
    float maxHealth_ = 0.0f;
    engine::Ref<IngameCurrencySpawner> coinSpawner_;
    engine::Ref<engine::TrailRenderer> trail_;
};

/// "Game.Obstacle": the template values above.
void DescribeType(lang::TypeBuilder<Obstacle>& t);

}  // namespace game
