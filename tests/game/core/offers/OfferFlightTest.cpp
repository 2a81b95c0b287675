// The bird's flight and animations: the legs' moves, the entry and the way on after it, leaving (also when a
// removal comes during the entry or while a screen blocks touches), the turns, the unboxing and the claim
// effect, on the shipped offer template and skeletons.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/offers/IngameOfferAnimationSettings.h"
#include "game/core/offers/IngameOfferBirdAnimation.h"
#include "game/core/offers/IngameOfferExplodeVFX.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/resources/Template.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "tests/game/core/offers/OffersFixture.h"

namespace {

using game::IngameOfferAnimation;
using game::IngameOfferAnimationDirection;
using game::IngameOfferBirdAnimation;
using game::IngameOfferFlyAnimation;
using game::IngameOfferFlyAnimationSettings;
using Direction = IngameOfferAnimationDirection;
using FlyingType = IngameOfferFlyAnimation::OfferFlyingType;

class OfferFlightTest : public game::testing::OffersFixture {
  protected:
    OfferFlightTest() {
        auto offerTemplate = engine::Resources::Load<engine::Template>("Game/Game/Offers/FreeCoins/Offer");
        EXPECT_NE(offerTemplate, nullptr);
        offer = engine::Object::Instantiate(offerTemplate.get());
        fly = offer->GetComponent<IngameOfferFlyAnimation>();
        bird = offer->GetComponentInChildren<IngameOfferBirdAnimation>();
        settings->upperWayCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        settings->downWayCurve = engine::AnimationCurve::Linear(-0.5f, 1.0f, 1.5f, -1.0f);
        settings->amplitude = 0.6f;
        settings->flyingCenterY = 5.0f;
        settings->moveSpeed = 8.0f;
    }

    /// Seeds the shared random so the next entry comes in flying `direction`.
    static void EnterFlying(Direction direction) {
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            bool left = engine::Random::Value() > 0.5f;
            if (left == (direction == Direction::Left)) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }
    void Spawn(Direction direction) {
        fly->Initialize(settings, handler);
        EnterFlying(direction);
        fly->ApplyAnimation(IngameOfferAnimation::Type::Spawn, nullptr);
    }
    bool StepUntilLeg(FlyingType type, float seconds = 10.0f) {
        return StepUntil([&] { return fly->FlyingType() == type; }, seconds);
    }
    std::string BirdAnimation() const {
        auto* skeleton = bird->birdSkeletonAnimation.Get();
        auto entry = skeleton ? skeleton->GetAnimationState().GetCurrent(0) : nullptr;
        return entry ? entry->GetAnimation().Name() : std::string();
    }

    std::shared_ptr<IngameOfferFlyAnimationSettings> settings =
        std::make_shared<IngameOfferFlyAnimationSettings>();
    std::weak_ptr<game::IngameOfferHandler> handler;
    engine::GameObject* offer = nullptr;
    IngameOfferFlyAnimation* fly = nullptr;
    IngameOfferBirdAnimation* bird = nullptr;
};

// From x = 4 towards the left turning point at -4, the twelve moves target x = 4, 3.333, 2.667, ... -3.333
// (one twelfth short of the border), each on the curve at its share of the way, all at z -110.
TEST_F(OfferFlightTest, ALegIsTwelveMovesAlongItsCurveStoppingOneTwelfthShort) {
    settings->rightBorderPositionX = 4.0f;  // the entry is then no way at all: the Up leg starts at x = 4
    Spawn(Direction::Left);
    ASSERT_NE(fly, nullptr);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Up));
    EXPECT_EQ(fly->FlyDirection(), Direction::Left);
    const auto& points = fly->WayPoints();
    ASSERT_EQ(points.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].x, 4.0f - 8.0f * i / 12.0f, 1e-4f);
        EXPECT_NEAR(points[i].y, 5.0f + 0.6f * (i / 12.0f), 1e-4f);
        EXPECT_EQ(points[i].z, IngameOfferFlyAnimation::PathZPosition);
    }
    EXPECT_NEAR(points.back().x, -3.3333f, 1e-3f);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Down)) << "the next leg turns back right";
    EXPECT_NEAR(fly->WayPoints().front().x, -3.3333f, 1e-3f) << "it starts where the last move ended";
    EXPECT_NEAR(offer->GetTransform()->Position().x, -3.3333f, 1e-3f);
}

// Entering from the left the bird flies the entry's part of the down curve (t from its first key to 0, around
// its own height), then goes on right to the right turning point before its first turn.
TEST_F(OfferFlightTest, ABirdEnteringRightwardsGoesOnRightBeforeItsFirstTurn) {
    Spawn(Direction::Right);
    EXPECT_EQ(fly->FlyingType(), FlyingType::Inner);
    EXPECT_EQ(offer->GetTransform()->Position().x, settings->leftBorderPositionX);
    const auto& entry = fly->WayPoints();
    ASSERT_EQ(entry.size(), 12u);
    EXPECT_NEAR(entry.front().y, 5.0f + 0.6f * settings->downWayCurve.Evaluate(-0.5f), 1e-4f);
    EXPECT_NEAR(entry[6].y, 5.0f + 0.6f * settings->downWayCurve.Evaluate(-0.25f), 1e-4f);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Down));
    EXPECT_EQ(fly->FlyDirection(), Direction::Right);
    EXPECT_LT(fly->WayPoints().back().x, settings->rightFlyingBorderPositionX);
    EXPECT_GT(fly->WayPoints().back().x, 3.0f);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Up));
    EXPECT_EQ(fly->FlyDirection(), Direction::Left);
    EXPECT_EQ(bird->AnimationDirection(), Direction::Left);
}

// A removal asked during the entry leaves right after it, touches blocked or not; asked while circling
// behind a touch-blocking screen, the bird circles until the screen closes. Leaving tells every offer and
// calls back once the bird is out of view.
TEST_F(OfferFlightTest, RemovalsLeaveAfterTheEntryAtOnceAndWhileCirclingOnlyOnceTouchesAreFree) {
    game::IngameOffersController* controller = Controller();
    auto owner = game::IngameOfferHandler::Create(controller, SettingsWith({}));
    handler = owner;
    controller->Block(game::IngameOffersBlocker::BlockingType::Touches);
    int leaving = 0, gone = 0;
    lang::Subscription leave =
        IngameOfferFlyAnimation::OnBirdLeaveFlyZone.Subscribe(lang::Delegate<void()>([&] { ++leaving; }));

    Spawn(Direction::Left);
    fly->ApplyAnimation(IngameOfferAnimation::Type::Remove, [&] { ++gone; });
    ASSERT_TRUE(StepUntilLeg(FlyingType::Outer, 3.0f));
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(fly->FlyDirection(), Direction::Left) << "out on the side it was heading to";
    EXPECT_NEAR(fly->WayPoints().back().x,
                settings->leftBorderPositionX * 11.0f / 12.0f + fly->WayPoints().front().x / 12.0f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return gone == 1; }, 5.0f));

    Spawn(Direction::Right);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Down));
    fly->ApplyAnimation(IngameOfferAnimation::Type::Remove, [&] { ++gone; });
    StepFrames(60 * 8);
    EXPECT_NE(fly->FlyingType(), FlyingType::Outer) << "circling behind the screen";
    EXPECT_EQ(leaving, 1);
    controller->Unblock(game::IngameOffersBlocker::BlockingType::Touches);
    ASSERT_TRUE(StepUntilLeg(FlyingType::Outer, 5.0f));
    ASSERT_TRUE(StepUntil([&] { return gone == 2; }, 5.0f));
    EXPECT_EQ(leaving, 2);
}

// The bird turns with a turn animation and then loops the new flight; asking for the direction shown, or
// for any while it unboxes, changes nothing. The unboxing ends in the setup pose and calls back once.
TEST_F(OfferFlightTest, TheBirdTurnsOnlyWhenItMustAndNeverWhileUnboxing) {
    ASSERT_NE(bird, nullptr);
    StepFrame();
    bird->UpdateContentForDirection(Direction::Right);
    EXPECT_EQ(BirdAnimation(), "fly");
    auto* box = bird->boxSkeletonAnimation.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetAnimationState().GetCurrent(0)->GetAnimation().Name(), "fly");
    auto current = bird->birdSkeletonAnimation->GetAnimationState().GetCurrent(0);
    bird->UpdateContentForDirection(Direction::Right);
    EXPECT_EQ(bird->birdSkeletonAnimation->GetAnimationState().GetCurrent(0), current);

    bird->UpdateContentForDirection(Direction::Left);
    EXPECT_EQ(BirdAnimation(), "turn_right");
    ASSERT_TRUE(StepUntil([&] { return BirdAnimation() == "fly_right"; }, 1.0f));

    int opened = 0;
    bird->ApplyUnboxingAnimation([&] { ++opened; });
    EXPECT_EQ(BirdAnimation(), "unboxing_right");
    bird->UpdateContentForDirection(Direction::Right);
    EXPECT_EQ(BirdAnimation(), "unboxing_right");
    EXPECT_EQ(bird->AnimationDirection(), Direction::Left);
    ASSERT_TRUE(StepUntil([&] { return opened > 0; }, 2.0f));
    StepFrames(30);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(BirdAnimation(), "") << "tracks cleared";
    EXPECT_EQ(box->GetAnimationState().GetCurrent(0), nullptr);
}

// The claim effect: the box opens at once and the explosion plays 0.33 s later 1.5 below the effect object,
// following it; the callback comes when the unboxing has completed.
TEST_F(OfferFlightTest, TheClaimEffectOpensTheBoxAndExplodesBelowAMomentLater) {
    auto* vfx = offer->GetComponentInChildren<game::IngameOfferExplodeVFX>();
    ASSERT_NE(vfx, nullptr);
    offer->GetTransform()->SetPosition({1.0f, 4.0f, -110.0f});
    StepFrame();
    bird->UpdateContentForDirection(Direction::Right);
    int opened = 0;
    vfx->Spawn([&] { ++opened; });
    EXPECT_EQ(BirdAnimation(), "unboxing");
    StepFrames(18);  // 0.3 s
    EXPECT_EQ(vfx->GetTransform()->ChildCount(), 0);
    StepFrames(4);
    ASSERT_EQ(vfx->GetTransform()->ChildCount(), 1) << "the explosion follows the offer";
    engine::Vector3 at = vfx->GetTransform()->GetChild(0)->Position();
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.y, 4.0f + game::IngameOfferExplodeVFX::ExplodePositionOffsetY, 1e-4f);
    EXPECT_EQ(opened, 0);
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }, 2.0f));
    EXPECT_EQ(vfx->GetTransform()->ChildCount(), 0) << "the explosion was over before the box had opened";
}

}  // namespace
