#pragma once
// The shooter's walk: back and forth between -border and border of its local x at the upgraded speed (times
// the shooter-upgrades booster's multiplier), turning to face its target, with the legs' walk animation
// switching between forward and back as the walk and the facing change. Every walking shooter writes the
// shared Offset (local x over border) that the parallax background reads. Lives on the shooter's root. Main
// thread.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class Transform;
}
namespace sdk {
class SkeletonAnimation;
}

namespace game {

class Shooter;

class ShooterLegs : public engine::Behaviour {
  public:
    /// Raised on every turn; nothing listens.
    static lang::Event<> OnFlip;
    /// The last walk offset, local x / border, from -1 to 1.
    static float Offset;

    /// The walk turns at plus and minus this local x.
    float border = 4.5f;
    engine::Ref<Shooter> shooter;
    engine::Ref<sdk::SkeletonAnimation> legs;
    std::string WALK_FORWARD = "walk_forward";
    std::string WALK_BACK = "walk_back";

    /// Where the shooter looks; may be null.
    engine::Ref<engine::Transform> Target;

    /// Seconds of one walk there and back at the upgraded speed, without the booster.
    float Period() const;
    float Speed() const { return speed_; }
    float Direction() const { return direction_; }
    bool AtLeft() const { return atLeft_; }
    /// The leg animation playing now (empty before the legs start).
    const std::string& CurrentAnimation() const { return currentAnimation_; }

    void ChangeSpeed();
    /// The legs' skeleton of the shooter's skin, re-initialised, in the shadow look for a helper, playing the
    /// animation it played before.
    void SetLegsSkin();
    /// The target's world position, or (0, 1, 0) without a target.
    engine::Vector3 GetTargetPosition() const;
    /// One frame of walking and turning (Update calls it unless the shooter's moving is disabled).
    void Walk(float deltaTime);

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlayLegs(const std::string& name);
    void SwitchWalkAnimation();

    float speed_ = 0.0f;
    float direction_ = 1.0f;
    bool atLeft_ = true;
    std::string currentAnimation_;
    lang::Subscription speedChanged_;
};

/// "Game.ShooterLegs": border, shooter, legs, WALK_FORWARD, WALK_BACK.
void DescribeType(lang::TypeBuilder<ShooterLegs>& t);

}  // namespace game
