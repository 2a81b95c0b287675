/*
 * Runs the flight as a chain of legs, where the end of one tween sequence decides on and starts
 * the next. Direction and leg kind are shared state: each method that starts a leg sets them
 * first, then CalculateWayToPoint reads them to choose the curve and the sign of the movement. A
 * removal request only leaves marks, which the completion handlers read when the running leg ends.
 */
#include "game/core/offers/IngameOfferFlyAnimation.h"

#include <cmath>

#include "framework/util/CustomDebug.h"
#include "game/core/offers/IngameOfferAnimationSettings.h"
#include "game/core/offers/IngameOfferContentAnimation.h"
#include "game/core/offers/IngameOfferHandler.h"
#include "game/core/offers/IngameOffersController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {
namespace {

// A curve without keys is a flat line over 0..1.
float FirstKeyTime(const engine::AnimationCurve& curve) {
    return curve.Length() ? curve[0].time : 0.0f;
}
float LastKeyTime(const engine::AnimationCurve& curve) {
    return curve.Length() ? curve[curve.Length() - 1].time : 1.0f;
}

}  // namespace

lang::Event<> IngameOfferFlyAnimation::OnBirdLeaveFlyZone;

void IngameOfferFlyAnimation::Initialize(std::shared_ptr<IngameOfferAnimationSettings> settings,
                                         std::weak_ptr<IngameOfferHandler> handler) {
    // The cast gives null for settings of another kind. The methods that start a leg test for
    // that, because CalculateWayToPoint does not.
    cachedSettings_ = std::dynamic_pointer_cast<IngameOfferFlyAnimationSettings>(settings);
    if (!cachedSettings_)
        framework::CustomDebug::LogError("The offer '" + GetGameObject()->Name() +
                                         "' has no flight settings and cannot fly");
    offerHandler_ = std::move(handler);
}

void IngameOfferFlyAnimation::ApplyAnimation(Type type, std::function<void()> callback) {
    // Stored for Remove as well: OnEntryCompleted looks at this value to notice a removal asked
    // for during the entry.
    animationType_ = type;
    // An empty callback keeps the stored one. The handlers below start Idle legs with nullptr, and
    // a bird that circles while touches are blocked still needs its removal callback afterwards.
    if (callback) animationCallback_ = std::move(callback);
    switch (type) {
        case Type::Spawn:
            ApplySpawnAnimation();
            break;
        case Type::Idle:
            ApplyIdleFlyAnimation();
            break;
        case Type::Remove:
            shouldBirdLeaveFlyZone_ = true;
            break;
        case Type::None:
            break;
    }
}

void IngameOfferFlyAnimation::OnDisable() {
    KillFlight();
}

// Also called before each new leg, so that two sequences never move the transform at the same
// time.
void IngameOfferFlyAnimation::KillFlight() {
    if (flyingSequence_) flyingSequence_->Kill(false);
    flyingSequence_.reset();
}

// A handler that is gone, or one without a controller, counts as not blocking, so the bird can
// still leave.
bool IngameOfferFlyAnimation::AreTouchesBlocked() const {
    std::shared_ptr<IngameOfferHandler> handler = offerHandler_.lock();
    IngameOffersController* controller = handler ? handler->Controller() : nullptr;
    return controller && !controller->IsOfferTouchesAvailable();
}

void IngameOfferFlyAnimation::ApplySpawnAnimation() {
    KillFlight();
    // A bird reused from the pool may still carry the mark of its last removal and would leave
    // after its first idle leg.
    shouldBirdLeaveFlyZone_ = false;
    flyDirection_ = engine::Random::Value() > 0.5f ? IngameOfferAnimationDirection::Left
                                                   : IngameOfferAnimationDirection::Right;
    if (IngameOfferContentAnimation* content = contentAnimation.Get())
        content->UpdateContentForDirection(flyDirection_);
    offerFlyingType_ = OfferFlyingType::Inner;
    if (!cachedSettings_) return;
    const IngameOfferFlyAnimationSettings& s = *cachedSettings_;
    bool left = flyDirection_ == IngameOfferAnimationDirection::Left;
    // Must come before CalculateWayToPoint, which takes the current position as the start. A bird
    // heading Left is placed at RightBorderPositionX and flies its entry toward
    // RightFlyingBorderPositionX.
    GetTransform()->SetPosition(
        {left ? s.RightBorderPositionX() : s.LeftBorderPositionX(), s.FlyingCenterY(), PathZPosition});
    CalculateWayToPoint(left ? s.RightFlyingBorderPositionX() : s.LeftFlyingBorderPositionX(),
                        [this] { OnEntryCompleted(); });
}

// Unlike the end of an idle leg, this does not ask whether touches are blocked.
void IngameOfferFlyAnimation::OnEntryCompleted() {
    if (animationType_ == Type::Remove)
        ApplyRemoveAnimation();
    else
        ApplyAnimation(Type::Idle, nullptr);
}

void IngameOfferFlyAnimation::ApplyIdleFlyAnimation() {
    if (!cachedSettings_) return;
    const IngameOfferFlyAnimationSettings& s = *cachedSettings_;
    // Must be read before offerFlyingType_ is overwritten below. Example: a bird that entered
    // heading Right gets goLeft false and flies on to the right as Down; at the end of that leg
    // afterEntry is false, goLeft becomes true and it turns back as Up.
    bool afterEntry = offerFlyingType_ == OfferFlyingType::Inner;
    // After the entry the bird goes on the way it came in; after a leg it turns.
    bool goLeft = flyDirection_ == IngameOfferAnimationDirection::Right ? !afterEntry : afterEntry;
    flyDirection_ = goLeft ? IngameOfferAnimationDirection::Left : IngameOfferAnimationDirection::Right;
    offerFlyingType_ = goLeft ? OfferFlyingType::Up : OfferFlyingType::Down;
    if (IngameOfferContentAnimation* content = contentAnimation.Get())
        content->UpdateContentForDirection(flyDirection_);
    CalculateWayToPoint(goLeft ? s.LeftFlyingBorderPositionX() : s.RightFlyingBorderPositionX(),
                        [this] { OnIdleLegCompleted(); });
}

// While touches are blocked the removal mark stays set and is tested again after the next leg.
// ApplyAnimation sets animationType_ back to Idle, so the mark alone carries the request.
void IngameOfferFlyAnimation::OnIdleLegCompleted() {
    if (!AreTouchesBlocked() && shouldBirdLeaveFlyZone_)
        ApplyRemoveAnimation();
    else
        ApplyAnimation(Type::Idle, nullptr);
}

void IngameOfferFlyAnimation::ApplyRemoveAnimation() {
    if (!cachedSettings_) return;
    const IngameOfferFlyAnimationSettings& s = *cachedSettings_;
    // flyDirection_ is left as it is, so the bird goes out on the side it is already facing.
    float finish = flyDirection_ == IngameOfferAnimationDirection::Right ? s.RightBorderPositionX()
                                                                         : s.LeftBorderPositionX();
    offerFlyingType_ = OfferFlyingType::Outer;
    OnBirdLeaveFlyZone.Raise();
    CalculateWayToPoint(finish, [this] {
        // Kept: the callback may return the offer to its pool and replace the stored one on its next show.
        std::function<void()> left = animationCallback_;
        if (left) left();
    });
}

// Builds a leg toward finishX as straight moves: x advances in even steps while y follows the
// chosen curve, scaled by Amplitude around base. Needs non-null cachedSettings_, and flyDirection_
// and offerFlyingType_ already set for this leg.
void IngameOfferFlyAnimation::CalculateWayToPoint(float finishX, std::function<void()> then) {
    KillFlight();
    const IngameOfferFlyAnimationSettings& s = *cachedSettings_;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 start = transform->Position();
    bool left = flyDirection_ == IngameOfferAnimationDirection::Left;

    const engine::AnimationCurve* curve = &s.UpperWayCurve();
    // The curve is sampled from t0 to t1; these defaults serve Up and Down.
    float t0 = 0.0f, t1 = 1.0f, base = s.FlyingCenterY();
    switch (offerFlyingType_) {
        case OfferFlyingType::Up:
            break;
        case OfferFlyingType::Down:
            curve = &s.DownWayCurve();
            break;
        case OfferFlyingType::Inner:
            base = start.y;
            if (left) {
                t0 = LastKeyTime(*curve);
            } else {
                curve = &s.DownWayCurve();
                // With a first key at -0.5, a rightward entry samples the curve from -0.5 up to 0.
                t0 = FirstKeyTime(*curve);
                t1 = 0.0f;
            }
            break;
        case OfferFlyingType::Outer:
            base = start.y;
            if (left) {
                t1 = FirstKeyTime(*curve);
            } else {
                curve = &s.DownWayCurve();
                t0 = 1.0f;
                t1 = LastKeyTime(*curve);
            }
            break;
    }

    // Measured from where the bird is now, so each leg joins the one before without a jump in x.
    float distance = std::fabs(finishX - start.x);
    float sign = left ? -1.0f : 1.0f;
    // A speed of zero or less counts as 1, which keeps the division below valid.
    float speed = s.MoveSpeed() > 0.0f ? s.MoveSpeed() : 1.0f;
    wayPoints_.clear();
    flyingSequence_ = sdk::Tweens::CreateSequence();
    flyingSequence_->SetLink(GetGameObject());
    engine::Vector3 from = start;
    for (int i = 0; i < FlyPathPointsCount; ++i) {
        // Starts at 0, so the first move keeps x and only brings y and z onto the path.
        float part = static_cast<float>(i) / static_cast<float>(FlyPathPointsCount);
        engine::Vector3 target{start.x + sign * distance * part,
                               base + s.Amplitude() * curve->Evaluate(t0 + (t1 - t0) * part), PathZPosition};
        // Time follows the length of each move, so the speed stays even on steep parts: 3 units
        // across and 4 up at speed 5 take 1 second.
        float duration = (target - from).Magnitude() / speed;
        std::shared_ptr<sdk::Tweener> move = sdk::Tweens::Move(transform, target, duration);
        move->SetEase(sdk::Ease::Linear);
        flyingSequence_->Append(move);
        wayPoints_.push_back(target);
        from = target;
    }
    flyingSequence_->OnComplete(std::move(then));
}

void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimation>& t) {
    t.Named("Game.IngameOfferFlyAnimation")
        .Base<IngameOfferAnimation>()
        .Field("contentAnimation", &IngameOfferFlyAnimation::contentAnimation);
}

void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimation::OfferFlyingType>& t) {
    using T = IngameOfferFlyAnimation::OfferFlyingType;
    t.Named("Game.IngameOfferFlyAnimation+OfferFlyingType")
        .Value("Up", T::Up)
        .Value("Down", T::Down)
        .Value("Inner", T::Inner)
        .Value("Outer", T::Outer);
}

}  // namespace game
