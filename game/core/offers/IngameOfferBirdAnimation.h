#pragma once
// The bird and the box it carries, as two skeletal animations with fixed animation names: the bird flies
// ("fly" heading right, "fly_right" heading left), turns ("turn_left" to head right, "turn_right" to head
// left), blinks every 3 s on its second track ("blinking"), and when the offer is claimed bird and box play
// the unboxing of the way the bird faces ("unboxing", "unboxing_right"); the box swings with "fly". While
// the unboxing plays the bird keeps its pose whatever the flight asks. A skeleton without one of the names
// is logged and that animation left out; an unboxing it cannot play ends at once. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "game/core/offers/IngameOfferContentAnimation.h"
#include "game/core/util/HelperTypes.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace sdk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace sdk

namespace game {

class IngameOfferBirdAnimation : public IngameOfferContentAnimation {
  public:
    static constexpr const char* BlinkingAnimationName = "blinking";
    /// Seconds between blinks.
    static constexpr float BlinkingInterval = 3.0f;
    /// The box's animation in flight.
    static constexpr const char* BoxFlyAnimation = "fly";

    /// The names by direction (None reads as Right).
    static const std::string& FlyAnimation(IngameOfferAnimationDirection direction);
    static const std::string& TurnAnimation(IngameOfferAnimationDirection direction);
    static const std::string& UnboxingAnimation(IngameOfferAnimationDirection direction);

    /// Designer values.
    engine::Ref<sdk::SkeletonAnimation> birdSkeletonAnimation;
    engine::Ref<sdk::SkeletonAnimation> boxSkeletonAnimation;

    /// Nothing for the direction shown or while unboxing; the first direction starts the flight loops,
    /// a later one plays the turn and then loops the new flight.
    void UpdateContentForDirection(IngameOfferAnimationDirection direction) override;
    /// On: one blink now and one every BlinkingInterval seconds (scaled time); off: no more.
    void ActivateBlinking(bool value);
    /// Bird and box open the box once; `callback` runs when the bird's unboxing has completed and both are
    /// back in their setup pose.
    void ApplyUnboxingAnimation(std::function<void()> callback);
    /// Clears every track of bird and box and returns both to their setup pose.
    void ResetAnimations();

    IngameOfferAnimationDirection AnimationDirection() const { return animationDirection_; }
    /// True while bird's track 0 plays an unboxing.
    bool IsUnboxing() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnBlinkingTimer();
    void OnBirdAnimationComplete(sdk::TrackEntry& entry);
    std::string CurrentBirdAnimation() const;

    std::unique_ptr<HelperTypes::SimpleTimer> blinkingTimer_;
    IngameOfferAnimationDirection animationDirection_ = IngameOfferAnimationDirection::None;
    std::function<void()> animationCallback_;
    lang::Subscription unboxingListener_;
};

/// "Game.IngameOfferBirdAnimation": birdSkeletonAnimation, boxSkeletonAnimation.
void DescribeType(lang::TypeBuilder<IngameOfferBirdAnimation>& t);

}  // namespace game
