// When an in-level offer is shown, which one and for how long: the controller's unlock and its unscaled
// drive, the handler's timers and cooldowns, the blockers, the weighted draw and the weights' reactions.

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "game/core/abtest/ABTest.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "game/core/offers/IngameOfferGemSettings.h"
#include "game/core/offers/IngameOfferGoldBusterSettings.h"
#include "game/core/offers/IngameOfferReactiveSettings.h"
#include "game/core/offers/IngameOfferRelativeSettings.h"
#include "game/core/offers/IngameOffersBlocker.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/ShooterBody.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/time/Time.h"
#include "tests/game/core/offers/OffersFixture.h"

namespace {

using game::ABTest;
using game::IngameOffer;
using game::IngameOfferHandler;
using game::IngameOfferReactiveSettings;
using game::IngameOffersBlocker;
using game::IngameOffersController;
using game::IngameOffersSettings;
using game::Player;
using BlockingType = IngameOffersBlocker::BlockingType;

class IngameOffersTest : public game::testing::OffersFixture {
  protected:
    /// Level index 3 with only the free coins offer (no dialog: a press claims it at once).
    void StartAtUnlockLevel() {
        Player::SetLevelValue(3);
        Controller()->offersSettings = SettingsWith({"FreeCoins"});
        Controller()->Configure();
    }
    IngameOffersBlocker* AddBlocker(BlockingType type) {
        auto* screen = engine::GameObject::Create("Screen");
        screen->SetActive(false);
        auto* blocker = screen->AddComponent<IngameOffersBlocker>();
        blocker->blockingType = type;
        screen->SetActive(true);
        return blocker;
    }
    /// Presses the shown offer and waits until its box has opened and it has gone.
    void ClaimShown() {
        IngameOffer* offer = Shown();
        ASSERT_NE(offer, nullptr);
        offer->OnPress();
        ASSERT_GE(SecondsUntil([&] { return Shown() == nullptr; }, 5.0f), 0.0f)
            << "the box opens and the offer goes";
    }
};

// With the built-in A/B values: the first offer 2 s after the first level at the unlock level starts (in
// unscaled time), 15 s on screen, then 90 s after it has flown away unclaimed and 50 s after a claimed one
// has gone.
TEST_F(IngameOffersTest, TheBuiltInTimelineOfferLifetimeAndBothCooldowns) {
    engine::Time::SetTimeScale(0.5f);  // the offers run on unscaled time
    StartAtUnlockLevel();
    ASSERT_NE(Handler(), nullptr);
    EXPECT_NEAR(SecondsUntil([&] { return Shown() != nullptr; }, 5.0f), 2.0f, 1.5f / 60.0f);
    engine::Time::SetTimeScale(1.0f);

    float lifetime = SecondsUntil([&] { return Handler()->IngameOfferLifetimeTimer() == nullptr; }, 20.0f);
    EXPECT_NEAR(lifetime, 15.0f, 1.5f / 60.0f);
    IngameOffer* first = Shown();
    ASSERT_NE(first, nullptr) << "the bird is still leaving";
    auto* fly = first->GetComponent<game::IngameOfferFlyAnimation>();
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(fly->ShouldBirdLeaveFlyZone());
    ASSERT_GE(SecondsUntil([&] { return Shown() == nullptr; }, 20.0f), 0.0f);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf()) << "back in its pool";

    EXPECT_NEAR(SecondsUntil([&] { return Shown() != nullptr; }, 100.0f, 0.05f), 90.0f, 0.051f);
    ClaimShown();
    EXPECT_NEAR(SecondsUntil([&] { return Shown() != nullptr; }, 60.0f, 0.05f), 50.0f, 0.051f);
}

TEST_F(IngameOffersTest, OffersUnlockAtTheLevelOrAfterAPrestige) {
    struct Case {
        uint32_t level;
        bool prestige;
        bool handler;
    } cases[] = {{2, false, false}, {3, false, true}, {0, true, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.prestige ? " after a prestige" : ""));
        if (c.prestige && Player::PresigeLevel() == 0) Player::ResetProgress();
        Player::SetLevelValue(c.level);
        // A controller of its own for each case.
        if (IngameOffersController* old = IngameOffersController::Template.Instance())
            engine::Object::Destroy(old->GetGameObject());
        StepFrame();
        IngameOffersController::Template.Reset();
        Controller()->offersSettings = SettingsWith({"FreeCoins"});
        Controller()->Configure();
        EXPECT_EQ(Handler() != nullptr, c.handler);
        StepFrames(150);
        EXPECT_EQ(Shown() != nullptr, c.handler);
    }
}

// Offers locked again at a level start (a restored record below the unlock level): the handler goes with
// its listeners, and the offer it showed goes back to its pool.
TEST_F(IngameOffersTest, ADroppedHandlerLetsGoOfItsEventsAndItsOffer) {
    StartAtUnlockLevel();
    ASSERT_GE(SecondsUntil([&] { return Shown() != nullptr; }, 3.0f), 0.0f);
    IngameOffer* offer = Shown();
    const size_t starts = game::Arena::OnStartLevel.Count();
    const size_t deaths = game::Tumblet::OnTumbletDead.Count();
    const size_t resets = Player::OnResetProgress().Count();
    Player::SetLevelValue(1);
    Controller()->Configure();
    EXPECT_EQ(Handler(), nullptr);
    EXPECT_EQ(game::Arena::OnStartLevel.Count(), starts - 1);
    EXPECT_EQ(game::Tumblet::OnTumbletDead.Count(), deaths - 1);
    EXPECT_EQ(Player::OnResetProgress().Count(), resets - 1);
    EXPECT_FALSE(offer->GetGameObject()->ActiveSelf());
    StepFrames(60 * 5);
    EXPECT_EQ(Shown(), nullptr);
}

// In a level in play below level index 3 no bird comes.
TEST_F(IngameOffersTest, BelowLevelThreeNoBirdComes) {
    Player::SetLevelValue(2);
    ASSERT_NE(StartArena(), nullptr);
    StepSeconds(6.0f);
    EXPECT_EQ(Handler(), nullptr);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<game::IngameOffer>().empty());
}

// A screen blocking updates stops both timers (unless the A/B record lets the wait run on); a screen
// blocking touches makes presses do nothing; counts never go below 0.
TEST_F(IngameOffersTest, BlockersPauseTheTimersAndSwallowPresses) {
    StartAtUnlockLevel();
    StepFrames(60);
    IngameOffersBlocker* blocker = AddBlocker(BlockingType::Update);
    EXPECT_FALSE(Controller()->IsOfferUpdateAvailable());
    StepFrames(300);
    EXPECT_EQ(Shown(), nullptr) << "the wait stood still";
    blocker->SetEnabled(false);
    EXPECT_NEAR(SecondsUntil([&] { return Shown() != nullptr; }, 3.0f), 1.0f, 1.5f / 60.0f);

    blocker->SetEnabled(true);
    StepFrames(60 * 20);
    ASSERT_NE(Handler()->IngameOfferLifetimeTimer(), nullptr) << "the offer did not age";
    EXPECT_NEAR(Handler()->IngameOfferLifetimeTimer()->RemainingTime, 15.0f, 1e-3f);
    blocker->SetEnabled(false);

    IngameOffersBlocker* touches = AddBlocker(BlockingType::Touches);
    EXPECT_TRUE(Controller()->IsOfferUpdateAvailable());
    Shown()->OnPress();
    StepFrames(120);
    ASSERT_NE(Shown(), nullptr) << "the press did nothing";
    EXPECT_TRUE(Shown()->IsPressable());
    touches->GetGameObject()->SetActive(false);
    Controller()->Unblock(BlockingType::All);
    Controller()->Unblock(BlockingType::All);
    EXPECT_EQ(Controller()->OffersTouchesBlockers(), 0);
    EXPECT_EQ(Controller()->OffersUpdateBlockers(), 0);
    ClaimShown();

    // With boosterUseRealTime the wait for the next offer runs on behind a blocking screen.
    ABTest::GetInGameAbTestData()->boosterUseRealTime = true;
    AddBlocker(BlockingType::All);
    EXPECT_NEAR(SecondsUntil([&] { return Shown() != nullptr; }, 60.0f, 0.05f), 50.0f, 0.051f);
    StepFrames(120);
    EXPECT_NEAR(Handler()->IngameOfferLifetimeTimer()->RemainingTime, 15.0f, 1e-3f)
        << "but the offer does not age";
}

// The figure's death (or the end of the ammunition) before an attempt makes it show nothing; the next
// level start allows offers again. The offer on screen stops taking presses meanwhile.
TEST_F(IngameOffersTest, NoOfferBetweenTheFiguresDeathAndTheNextLevelStart) {
    StartAtUnlockLevel();
    ASSERT_GE(SecondsUntil([&] { return Shown() != nullptr; }, 3.0f), 0.0f);
    IngameOffer* offer = Shown();
    game::Tumblet::OnTumbletDead.Raise();
    EXPECT_FALSE(offer->IsPressable());
    EXPECT_FALSE(Handler()->CanSpawnOffer());
    // The bird flies away, and the next attempt 90 s later shows nothing.
    ASSERT_GE(SecondsUntil([&] { return Shown() == nullptr; }, 30.0f, 0.05f), 0.0f);
    EXPECT_TRUE(Handler()->CanSpawnOffer()) << "an offer that has gone allows the next";
    game::ShooterBody::OnOutOfAmmo.Raise();
    StepFrames(static_cast<int>(91 * 20), 0.05f);
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_NE(Handler()->SpawnTimer(), nullptr) << "it waits the negative cooldown again";
    EXPECT_NEAR(Handler()->SpawnTimer()->RemainingTime, 89.0f, 0.06f);
    game::Arena::OnStartLevel.Raise();
    EXPECT_TRUE(Handler()->CanSpawnOffer());
    EXPECT_GE(SecondsUntil([&] { return Shown() != nullptr; }, 90.0f, 0.05f), 0.0f);
    EXPECT_TRUE(Shown()->IsPressable());
}

// Unset timings come from the A/B record (negative cooldowns raised to 0); set ones are used as written.
// A zero wait after an attempt that showed nothing comes back in the next step, never recursing.
TEST_F(IngameOffersTest, TimingsFallBackToTheAbRecordAndAZeroCooldownRetriesEachStep) {
    auto data = ABTest::GetInGameAbTestData();
    data->boosterUnlockLevel = 7;
    data->boosterSpawnDelay = 4;
    data->boosterLifetime = 11;
    data->boosterCooldownPositive = -3;
    data->boosterCooldownNegative = -1;
    IngameOffersSettings settings;
    EXPECT_EQ(settings.LevelForUnlockOffers(), 7);
    EXPECT_EQ(settings.DelayBeforeSpawn(), 4.0f);
    EXPECT_EQ(settings.Lifetime(), 11.0f);
    EXPECT_EQ(settings.PositiveCooldown(), 0.0f);
    EXPECT_EQ(settings.NegativeCooldown(), 0.0f);
    settings.SetDebugLevelForUnlockOffers(1);
    settings.SetDebugOfferDelayBeforeSpawn(0.5f);
    settings.SetDebugLifetime(3);
    settings.SetDebugOfferPositiveCooldown(-2);
    settings.SetDebugOfferNegativeCooldown(6);
    EXPECT_EQ(settings.LevelForUnlockOffers(), 1);
    EXPECT_EQ(settings.DelayBeforeSpawn(), 0.5f);
    EXPECT_EQ(settings.Lifetime(), 3.0f);
    EXPECT_EQ(settings.PositiveCooldown(), -2.0f) << "a set value is used as it stands";
    EXPECT_EQ(settings.NegativeCooldown(), 6.0f);

    // Nothing to draw, no waits: one attempt a step.
    auto empty = std::make_shared<IngameOffersSettings>();
    empty->SetDebugOfferDelayBeforeSpawn(0);
    empty->SetDebugOfferNegativeCooldown(0);
    Player::SetLevelValue(8);
    Controller()->offersSettings = empty;
    Controller()->Configure();
    ASSERT_NE(Handler(), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Handler()->SpawnTimer(), nullptr);
        EXPECT_GT(Handler()->SpawnTimer()->RemainingTime, 0.0f);
        StepFrame();
    }
}

TEST_F(IngameOffersTest, TheDrawFollowsTheWeightsAndLeavesOutOffersOfNoWeight) {
    auto make = [](float weight) {
        auto offer = std::make_shared<IngameOfferReactiveSettings>();
        offer->weight = weight;
        return offer;
    };
    IngameOffersSettings settings;
    auto heavy = make(3), light = make(1), none = make(0);
    auto gold = std::make_shared<game::IngameOfferGoldBusterSettings>();
    gold->weight = 50;
    settings.ingameOffers = {none, heavy, nullptr, light, gold};
    auto booster = game::CoinsBooster::asset().Value();
    ASSERT_NE(booster, nullptr);
    booster->ActivateBooster();  // the gold booster's offer is out while the booster runs

    std::map<const game::IngameOfferSettings*, int> drawn;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) ++drawn[IngameOfferHandler::GetIngameOffer(settings).get()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[heavy.get()] / static_cast<double>(draws), 0.75, 0.02);
    EXPECT_NEAR(drawn[light.get()] / static_cast<double>(draws), 0.25, 0.02);

    booster->DisableBooster();
    booster->SetBoosterDuration(0);
    EXPECT_EQ(gold->Weight(), 50.0f) << "available again once the booster has no time left";
    auto gems = std::make_shared<game::IngameOfferGemSettings>();
    gems->weight = 2;
    EXPECT_EQ(gems->Weight(), 0.0f) << "gems only after a prestige";
    Player::ResetProgress();
    EXPECT_EQ(gems->Weight(), 2.0f);

    auto relative = std::make_shared<game::IngameOfferRelativeSettings>();
    relative->settings = {heavy, light, none};
    EXPECT_FLOAT_EQ(relative->Weight(), 4.0f / 3.0f);
    relative->settings.clear();
    EXPECT_EQ(relative->Weight(), 0.0f);

    IngameOffersSettings nothing;
    nothing.ingameOffers = {none, relative};
    EXPECT_EQ(IngameOfferHandler::GetIngameOffer(nothing), nullptr);
}

// negativeWeights {0.5, 0.2}: the first two negative reactions in a row give 0.5, the third and later 0.2; a
// claim brings the full weight back and starts the sequence over.
TEST_F(IngameOffersTest, NegativeReactionsWalkTheNegativeWeightsAndAClaimResetsThem) {
    IngameOfferReactiveSettings offer;
    offer.weight = 2;
    offer.negativeWeights = {0.5f, 0.2f};
    EXPECT_EQ(offer.Weight(), 2.0f);
    const struct {
        bool positive;
        float weight;
    } steps[] = {{false, 0.5f}, {false, 0.5f}, {false, 0.2f}, {false, 0.2f},
                 {true, 2.0f},  {false, 0.5f}, {false, 0.5f}, {false, 0.2f}};
    int i = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(i++);
        offer.ApplyReaction(step.positive);
        EXPECT_EQ(offer.Weight(), step.weight);
    }
    IngameOfferReactiveSettings plain;
    plain.weight = 1.5f;
    plain.ApplyReaction(false);
    EXPECT_EQ(plain.Weight(), 1.5f) << "no negative weights: the weight stays";
}

}  // namespace
