/*
 * Drives the bird's flight, turns and unboxing on track 0 and its blinking on track 1, while the
 * box follows on its own skeleton. Animations are started only after StateFor has confirmed that
 * the skeleton is ready and has the name. The last direction applied decides whether a new one
 * starts the loops or plays a turn, and which unboxing is used. An unboxing ends through the
 * bird's completion event, which resets both skeletons before the stored callback runs.
 */
#include "game/core/offers/IngameOfferBirdAnimation.h"

#include <array>

#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace game {
namespace {

size_t IndexOf(IngameOfferAnimationDirection direction) {
    // Anything other than Left, None included, gives index 1.
    return direction == IngameOfferAnimationDirection::Left ? 0 : 1;
}

// Left, then Right.
const std::array<std::string, 2> kFly{"fly_right", "fly"};
const std::array<std::string, 2> kTurn{"turn_right", "turn_left"};
const std::array<std::string, 2> kUnboxing{"unboxing_right", "unboxing"};

bool IsUnboxingName(const std::string& name) {
    return name == kUnboxing[0] || name == kUnboxing[1];
}

/// The animation state of a skeleton that has the animation; null (logged) when it lacks it, and null
/// before the skeleton is built (its object wakes after the bird's own, which is its parent).
sdk::AnimationState* StateFor(sdk::SkeletonAnimation* animation, const std::string& name) {
    if (!animation || !animation->skeletonData || !animation->IsValid()) return nullptr;
    if (!animation->skeletonData->FindAnimation(name)) {
        framework::CustomDebug::LogError("The offer skeleton on '" + animation->GetGameObject()->Name() +
                                         "' has no animation '" + name + "'");
        return nullptr;
    }
    return &animation->GetAnimationState();
}

// False means the track was left untouched, which lets the caller fall back to another animation.
bool Play(sdk::SkeletonAnimation* animation, int track, const std::string& name, bool loop) {
    sdk::AnimationState* state = StateFor(animation, name);
    if (!state) return false;
    state->SetAnimation(track, name, loop);
    return true;
}

}  // namespace

const std::string& IngameOfferBirdAnimation::FlyAnimation(IngameOfferAnimationDirection direction) {
    return kFly[IndexOf(direction)];
}
const std::string& IngameOfferBirdAnimation::TurnAnimation(IngameOfferAnimationDirection direction) {
    return kTurn[IndexOf(direction)];
}
const std::string& IngameOfferBirdAnimation::UnboxingAnimation(IngameOfferAnimationDirection direction) {
    return kUnboxing[IndexOf(direction)];
}

void IngameOfferBirdAnimation::OnEnable() {
    // Forgets the last direction, so a bird enabled again starts with its flight loops instead of
    // a turn.
    animationDirection_ = IngameOfferAnimationDirection::None;
    ActivateBlinking(true);
}

void IngameOfferBirdAnimation::OnDisable() {
    ActivateBlinking(false);
}

void IngameOfferBirdAnimation::Update() {
    // When the interval runs out, the timer calls OnBlinkingTimer from inside this call.
    if (blinkingTimer_) blinkingTimer_->CustomUpdate(engine::Time::DeltaTime());
}

void IngameOfferBirdAnimation::ActivateBlinking(bool value) {
    if (!value) {
        blinkingTimer_.reset();
        return;
    }
    // Track 1 leaves the flight on track 0 running; the blink plays once and the timer brings the
    // next.
    Play(birdSkeletonAnimation.Get(), 1, BlinkingAnimationName, false);
    // The running timer is wound up again rather than replaced: this also runs from its own callback.
    if (blinkingTimer_)
        blinkingTimer_->RemainingTime = BlinkingInterval;
    else
        blinkingTimer_ = std::make_unique<HelperTypes::SimpleTimer>(
            BlinkingInterval,
            HelperTypes::SimpleTimer::Callback(this, &IngameOfferBirdAnimation::OnBlinkingTimer));
}

void IngameOfferBirdAnimation::OnBlinkingTimer() {
    ActivateBlinking(true);
}

std::string IngameOfferBirdAnimation::CurrentBirdAnimation() const {
    sdk::SkeletonAnimation* bird = birdSkeletonAnimation.Get();
    if (!bird) return {};
    std::shared_ptr<sdk::TrackEntry> current = bird->GetAnimationState().GetCurrent(0);
    return current ? current->GetAnimation().Name() : std::string();
}

bool IngameOfferBirdAnimation::IsUnboxing() const {
    return IsUnboxingName(CurrentBirdAnimation());
}

void IngameOfferBirdAnimation::UpdateContentForDirection(IngameOfferAnimationDirection direction) {
    // A direction refused during an unboxing is not recorded, so the same request still takes
    // effect once the unboxing is over.
    if (direction == animationDirection_ || IsUnboxing()) return;
    sdk::SkeletonAnimation* bird = birdSkeletonAnimation.Get();
    if (animationDirection_ == IngameOfferAnimationDirection::None) {
        Play(bird, 0, FlyAnimation(direction), true);
        Play(boxSkeletonAnimation.Get(), 0, BoxFlyAnimation, true);
    } else if (Play(bird, 0, TurnAnimation(direction), false)) {
        // AddAnimation bypasses Play, so the name is checked here first. A bird flying Left that
        // is sent Right plays "turn_left" once, then loops "fly".
        if (StateFor(bird, FlyAnimation(direction)))
            bird->GetAnimationState().AddAnimation(0, FlyAnimation(direction), true, 0.0f);
    } else {
        // Without a turn animation the bird switches straight to the new flight loop.
        Play(bird, 0, FlyAnimation(direction), true);
    }
    animationDirection_ = direction;
}

void IngameOfferBirdAnimation::ApplyUnboxingAnimation(std::function<void()> callback) {
    // Replaces a callback still waiting from an earlier call, which then never runs.
    animationCallback_ = std::move(callback);
    // Uses the last direction applied: Left gives "unboxing_right", while Right or None gives
    // "unboxing".
    const std::string& name = UnboxingAnimation(animationDirection_);
    sdk::SkeletonAnimation* bird = birdSkeletonAnimation.Get();
    // Drops the listener of an earlier unboxing, so one completion is not handled twice.
    unboxingListener_.Reset();
    // The result is ignored because only the bird's animation decides when the unboxing is over.
    Play(boxSkeletonAnimation.Get(), 0, name, false);
    if (!StateFor(bird, name)) {
        // Nothing would ever complete: the offer is opened at once.
        ResetAnimations();
        // The member is emptied before the call, so the callback may start another unboxing and
        // store a new callback without losing it.
        if (std::function<void()> done = std::exchange(animationCallback_, nullptr)) done();
        return;
    }
    // Subscribed before the animation is set, so its completion cannot be missed.
    unboxingListener_ = bird->GetAnimationState().OnComplete().Subscribe(
        lang::Delegate<void(sdk::TrackEntry&)>(this, &IngameOfferBirdAnimation::OnBirdAnimationComplete));
    bird->GetAnimationState().SetAnimation(0, name, false);
}

void IngameOfferBirdAnimation::OnBirdAnimationComplete(sdk::TrackEntry& entry) {
    // The event covers the whole animation state, so finished blinks, turns and flight loops
    // arrive here too and must not end the unboxing.
    if (!IsUnboxingName(entry.GetAnimation().Name())) return;
    // Released before the callback runs; afterwards, this would cut off the listener of an
    // unboxing started by that callback.
    unboxingListener_.Reset();
    ResetAnimations();
    if (std::function<void()> done = std::exchange(animationCallback_, nullptr)) done();
}

void IngameOfferBirdAnimation::ResetAnimations() {
    for (sdk::SkeletonAnimation* animation : {birdSkeletonAnimation.Get(), boxSkeletonAnimation.Get()}) {
        if (!animation) continue;
        // This also cuts off a blink on track 1, but the blink timer keeps running. The recorded
        // direction stays as well, so asking for that same direction again does not restart the
        // flight.
        animation->GetAnimationState().ClearTracks();
        // Clearing the tracks stops the animations without undoing their last pose, so the pose is
        // restored separately.
        if (sdk::Skeleton* skeleton = animation->GetSkeleton()) skeleton->SetToSetupPose();
    }
}

void DescribeType(lang::TypeBuilder<IngameOfferBirdAnimation>& t) {
    t.Named("Game.IngameOfferBirdAnimation")
        .Base<IngameOfferContentAnimation>()
        .Field("birdSkeletonAnimation", &IngameOfferBirdAnimation::birdSkeletonAnimation)
        .Field("boxSkeletonAnimation", &IngameOfferBirdAnimation::boxSkeletonAnimation);
}

}  // namespace game
