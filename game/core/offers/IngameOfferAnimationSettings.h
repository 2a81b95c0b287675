#pragma once
// The designer data of an offer's motion, handed by the offers' settings to each offer shown. The base says
// nothing; IngameOfferFlyAnimationSettings is the bird's flight: how fast, how high the legs swing, the two
// curves the legs follow and the x of the turning points and of the entry and exit outside the view.

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferAnimationSettings : public engine::ScriptableObject {
  protected:
    IngameOfferAnimationSettings() = default;
};

class IngameOfferFlyAnimationSettings : public IngameOfferAnimationSettings {
  public:
    /// World units per second.
    float moveSpeed = 2.0f;
    /// World units the curves' values are multiplied by.
    float amplitude = 1.0f;
    /// The leftward legs (t 0 to 1), the entry from the right (after 1) and the exit to the left (before 0).
    engine::AnimationCurve upperWayCurve;
    /// The rightward legs (t 0 to 1), the entry from the left (before 0) and the exit to the right (after 1).
    engine::AnimationCurve downWayCurve;
    /// World y of the flight.
    float flyingCenterY = 0.0f;
    /// World x of the turning points.
    float leftFlyingBorderPositionX = -4.0f;
    float rightFlyingBorderPositionX = 4.0f;
    /// World x outside the view where the bird enters and leaves.
    float leftBorderPositionX = -8.0f;
    float rightBorderPositionX = 8.0f;

    float MoveSpeed() const { return moveSpeed; }
    float Amplitude() const { return amplitude; }
    const engine::AnimationCurve& UpperWayCurve() const { return upperWayCurve; }
    const engine::AnimationCurve& DownWayCurve() const { return downWayCurve; }
    float FlyingCenterY() const { return flyingCenterY; }
    float LeftFlyingBorderPositionX() const { return leftFlyingBorderPositionX; }
    float RightFlyingBorderPositionX() const { return rightFlyingBorderPositionX; }
    float LeftBorderPositionX() const { return leftBorderPositionX; }
    float RightBorderPositionX() const { return rightBorderPositionX; }
};

/// "Game.IngameOfferAnimationSettings" (abstract); "Game.IngameOfferFlyAnimationSettings": moveSpeed,
/// amplitude, upperWayCurve, downWayCurve, flyingCenterY, leftFlyingBorderPositionX,
/// rightFlyingBorderPositionX, leftBorderPositionX, rightBorderPositionX.
void DescribeType(lang::TypeBuilder<IngameOfferAnimationSettings>& t);
void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimationSettings>& t);

}  // namespace game
