#pragma once
// The bird's flight. It enters from outside the view on a random side, flies back and forth between the two
// turning points along curved legs (each a fixed chain of 12 straight moves built when the leg starts),
// and, once asked to go, leaves through the side it is heading to when its current leg ends. A bird asked
// to go while a screen blocks offer touches keeps circling until the screen closes; a removal asked during
// the entry leaves right after it. The bird faces the way it flies (contentAnimation). Moves run on the
// tweening library's scaled time and stop with the offer's object. Main thread.
//
// Legs: Up flies left along upperWayCurve (t 0 to 1), Down flies right along downWayCurve (t 0 to 1), both
// around flyingCenterY; Inner (the entry) and Outer (the exit) follow the curves' parts beyond 0 and 1
// around the bird's own height.

#include <functional>
#include <memory>
#include <vector>

#include "game/core/offers/IngameOfferAnimation.h"
#include "game/core/offers/IngameOfferAnimationDirection.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Event.h"

namespace sdk {
class Sequence;
}

namespace game {

class IngameOfferContentAnimation;
class IngameOfferFlyAnimationSettings;

class IngameOfferFlyAnimation : public IngameOfferAnimation {
  public:
    enum class OfferFlyingType {
        Up = 1,     ///< a leftward leg
        Down = 2,   ///< a rightward leg
        Inner = 3,  ///< the entry
        Outer = 4,  ///< the exit
    };

    /// World z of every point of the flight: in front of the field, behind the arena camera.
    static constexpr float PathZPosition = -110.0f;
    /// Moves per leg.
    static constexpr int FlyPathPointsCount = 12;

    /// Raised when a bird starts to leave: every offer stops taking presses.
    static lang::Event<> OnBirdLeaveFlyZone;

    /// Designer value: the bird that turns with the flight.
    engine::Ref<IngameOfferContentAnimation> contentAnimation;

    /// Keeps the settings when they are flight settings (others leave the offer unable to fly, logged).
    void Initialize(std::shared_ptr<IngameOfferAnimationSettings> settings,
                    std::weak_ptr<IngameOfferHandler> handler) override;
    /// Spawn starts the entry, Idle the next leg, Remove marks the bird to leave after its leg.
    void ApplyAnimation(Type type, std::function<void()> callback) override;

    IngameOfferAnimationDirection FlyDirection() const { return flyDirection_; }
    OfferFlyingType FlyingType() const { return offerFlyingType_; }
    bool ShouldBirdLeaveFlyZone() const { return shouldBirdLeaveFlyZone_; }
    /// The targets of the current leg's moves, in order.
    const std::vector<engine::Vector3>& WayPoints() const { return wayPoints_; }

  protected:
    /// A bird back in its pool stops where it is; its callbacks never run.
    void OnDisable() override;

  private:
    void ApplySpawnAnimation();
    void ApplyIdleFlyAnimation();
    void ApplyRemoveAnimation();
    void OnEntryCompleted();
    void OnIdleLegCompleted();
    void CalculateWayToPoint(float finishX, std::function<void()> then);
    void KillFlight();
    bool AreTouchesBlocked() const;

    Type animationType_ = Type::None;
    std::function<void()> animationCallback_;
    std::shared_ptr<IngameOfferFlyAnimationSettings> cachedSettings_;
    std::weak_ptr<IngameOfferHandler> offerHandler_;
    IngameOfferAnimationDirection flyDirection_ = IngameOfferAnimationDirection::None;
    OfferFlyingType offerFlyingType_ = OfferFlyingType::Inner;
    std::shared_ptr<sdk::Sequence> flyingSequence_;
    bool shouldBirdLeaveFlyZone_ = false;
    std::vector<engine::Vector3> wayPoints_;
};

/// "Game.IngameOfferFlyAnimation": contentAnimation; "Game.IngameOfferFlyAnimation+OfferFlyingType".
void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimation>& t);
void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimation::OfferFlyingType>& t);

}  // namespace game
