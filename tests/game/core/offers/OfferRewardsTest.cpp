// The offers' rewards: their values from the level and the player, and the claims, with the dialog and a
// scripted rewarded video where the reward asks for one: what is given, what locks while the dialog shows,
// and what a refused video leaves.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/abtest/ABTest.h"
#include "game/core/arena/TapZone.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/offers/IngameOfferFreeGoldReward.h"
#include "game/core/offers/IngameOfferGemReward.h"
#include "game/core/offers/IngameOfferReactiveSettings.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/OfferTypes.h"
#include "game/core/profile/Player.h"
#include "game/shell/screens/UIOfferDialog.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSystem.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"
#include "tests/game/core/offers/OffersFixture.h"
#include "tests/game/shell/advertising/ScriptedVideos.h"

namespace {

using game::IngameOfferRewardSettings;
using game::IngameOfferType;
using game::Player;

// ---------------------------------------------------------------------------------------------- values

class OfferRewardValueTest : public game::testing::GameTest {
  protected:
    OfferRewardValueTest() {
        // A fresh record for every case: the value test below changes a multiplier in it, and
        // gtest builds a new fixture per test, so the change does not reach the next one.
        game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        game::ABTest::SetIsAbTestsInitialized(true);
        // One weapon of power 37 (damage 1, 37 shots); a bonus-coins skill of 1, 1.25 after one upgrade;
        // a figure of 1000 health.
        game::testing::WriteWeapons(Assets(),
                                    {R"("Desc": "Sling", "Price": 0, "AmmoBase": 37, "DamageBase": 1,
                                                 "Parameters": {"SizeMagazine": 1})"});
        game::testing::WriteSkins(Assets(), {R"("Type": "MoreCoins", "StartValue": 1, "Increment": 0.25,
                                              "DefaultValue": 1, "UpgradePrice": [1, 1, 1], "MaxUpgradeLevel": 3)"});
        // Both difficulties get the same one-level table, so the figure has 1000 health whichever
        // of them is picked.
        const std::string table = R"({"$type": "Game.Levels", "configs": [{"HealthTumblet": 1000}]})";
        Assets().Write("Game/Levels/Normal.json", table);
        Assets().Write("Game/Levels/Easy.json", table);
        Assets().Write("Game/SelectorLevels.json",
                       R"({"$type": "Game.SelectorLevels", "easy": "Game/Levels/Easy",
                                                        "normal": "Game/Levels/Normal"})");
        Assets().Write("Game/ShooterShadowsConfig.json", R"({"$type": "Game.ShooterShadowsConfig"})");
        Assets().Write(
            "Game/Boosters/CoinsBooster.json",
            R"({"$type": "Game.CoinsBooster", "boosterType": "Coins", "defaultBoosterDuration": 60})");
        WriteGuids();
    }
    // Works on a bare settings object, without an offer or a controller. CoinBonus is asked with
    // value 0 and still gives 148, so that field does not scale it; for X2CoinBonus the field is
    // the share of the figure's health.
    static float Value(IngameOfferType type, float value) {
        IngameOfferRewardSettings settings;
        settings.offerType = type;
        settings.value = value;
        return settings.Value();
    }
};

// The order of the steps matters: the skin upgrade, the booster and the multiplier stay in force
// once set, so later figures include them. The closing 555 is 185 doubled by the running booster
// and raised by 3/2, as the multiplier goes from 2 to 3.
TEST_F(OfferRewardValueTest, CoinOffersAreWorkedOutFromTheLevelAndThePlayerOthersGiveTheirValue) {
    EXPECT_EQ(Value(IngameOfferType::CoinBonus, 0), 148.0f) << "2 x 37 x 1 x 1 x 2";
    Player::UpgradeSkin(0);
    ASSERT_FLOAT_EQ(Player::GetBonusCoinsSkill(), 1.25f);
    EXPECT_EQ(Value(IngameOfferType::X2CoinBonus, 0.5f), 1250.0f) << "2 x (1000 x 0.5) x 1 x 1.25";
    EXPECT_EQ(Value(IngameOfferType::CoinBonus, 0), 185.0f) << "2 x 37 x 1 x 1.25 x 2 = 185";
    auto booster = game::CoinsBooster::asset().Value();
    ASSERT_NE(booster, nullptr);
    // Starting the booster on its asset is enough: Value gets no booster passed in and still finds
    // it running. From here on the third factor of the coin formulas is 2 instead of 1.
    booster->ActivateBooster();
    EXPECT_EQ(Value(IngameOfferType::X2CoinBonus, 0.5f), 2500.0f) << "doubled while the coins booster runs";
    // 1000 x 0.0011 is 1.1, and 2 x 1.1 x 2 x 1.25 makes the 5.5 that is then rounded.
    EXPECT_EQ(Value(IngameOfferType::X2CoinBonus, 0.0011f), 6.0f) << "5.5 rounds half to even";
    EXPECT_EQ(Value(IngameOfferType::GemsBonus, 5.5f), 5.5f) << "not rounded";
    EXPECT_EQ(Value(IngameOfferType::SpeedBonus, 2.25f), 2.25f);
    game::ABTest::GetInGameAbTestData()->videoShopItemRewardMultiplier = 3;
    EXPECT_EQ(Value(IngameOfferType::CoinBonus, 0), 555.0f) << "2 x 37 x 2 x 1.25 x 3";
}

// ---------------------------------------------------------------------------------------------- claims

class OfferRewardClaimTest : public game::testing::OffersFixture {
  protected:
    OfferRewardClaimTest() {
        // The videos get the fixture's StepFrame, so they can move the game on while they start
        // up.
        videos.StartUp([this] { StepFrame(); });
        // The audio manager outlives a case: a case starts from the normal mix.
        if (game::AudioManager* audio = game::AudioManager::Instance()) audio->NormalizeAudio();
        StepFrames(30);
    }

    /// Only the offer named, shown at level index 3.
    game::IngameOffer* ShowOnly(const std::string& name) {
        // The level index and the settings must be in place before Configure. The offer turns up
        // only some frames later, hence the wait; on a timeout the EXPECT records the failure and
        // null is returned, so callers check the result before using it.
        Player::SetLevelValue(3);
        Controller()->offersSettings = SettingsWith({name});
        Controller()->Configure();
        EXPECT_GE(SecondsUntil([&] { return Shown() != nullptr; }, 3.0f), 0.0f);
        return Shown();
    }
    game::UIOfferDialog* Dialog() { return game::UIOfferDialog::Template.Instance(); }
    /// Presses the shown offer and lets the dialog slide in.
    void PressAndOpen() {
        // ASSERT macros need a void function and return from the one they stand in: a failure here
        // ends this helper, while the calling test goes on.
        ASSERT_NE(Shown(), nullptr);
        Shown()->OnPress();
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_TRUE(Dialog()->IsShowing());
        StepFrames(30);
    }
    /// The dialog's get button, the video watched to its end, the dialog gone.
    void WatchVideo() {
        // The click comes first, since it is what asks for the video; Close(true) then ends it as
        // watched. Frames are stepped only until the dialog's object is inactive, so the reward's
        // delay and burst are left for the test to step through.
        Dialog()->OnGetClick();
        videos.Close(true);
        ASSERT_TRUE(StepUntil([&] { return !Dialog()->GetGameObject()->ActiveSelf(); }, 2.0f));
    }
    game::IngameCurrencySystem* Field() { return game::IngameCurrencySystem::Template.Instance(); }
    static float MasterDb() {
        // Without a manager or a mixer the result is 0 dB, the same as the normal mix. Only a
        // reading below zero proves that a mixer is there and turned down.
        game::AudioManager* audio = game::AudioManager::Instance();
        return audio && audio->mixer ? audio->mixer->FindGroup("Master")->VolumeDb() : 0.0f;
    }
    static size_t VoicesOf(const std::string& clip) {
        size_t found = 0;
        // Voices are matched by clip name, and a clip playing twice counts as two. Callers compare
        // the count before and after a step, so voices already playing do not matter.
        for (const engine::AudioVoiceInfo& v : engine::AudioSystem::Require("test").Voices())
            found += v.clip == clip;
        return found;
    }

    game::testing::ScriptedVideos videos;
};

// A refused dialog leaves the zone unlocked and the bird flying and pressable again, with a negative
// reaction; a watched video opens the box and the coins come after the reward's delay, worth the value.
TEST_F(OfferRewardClaimTest, CoinsForAVideoAndNothingForARefusal) {
    game::IngameOffer* offer = ShowOnly("VideoCoins");
    ASSERT_NE(offer, nullptr);
    // Weight() is the current weight and the weight field the full one that a claim restores; both
    // are needed to tell a refusal from a claim.
    auto* settings = dynamic_cast<game::IngameOfferReactiveSettings*>(offer->Settings().get());
    ASSERT_NE(settings, nullptr);
    const float shownWeight = settings->Weight();

    ASSERT_EQ(MasterDb(), 0.0f);
    PressAndOpen();
    EXPECT_TRUE(game::TapZone::isLocked) << "the arena takes no presses under the dialog";
    EXPECT_LT(MasterDb(), -1.0f) << "the level is muffled under the dialog";
    EXPECT_FALSE(offer->IsPressable());
    EXPECT_FALSE(Controller()->IsOfferTouchesAvailable()) << "the dialog blocks the offers";
    Dialog()->OnCloseClick();
    // The dialog needs some frames to go away, so the lock and the offer's state are checked only
    // once its object is inactive.
    ASSERT_TRUE(StepUntil([&] { return !Dialog()->GetGameObject()->ActiveSelf(); }, 2.0f));
    EXPECT_FALSE(game::TapZone::isLocked);
    EXPECT_EQ(Shown(), offer) << "still flying";
    EXPECT_TRUE(offer->IsPressable());
    // The earlier weight was taken with the offer already in view. A refusal may leave it or lower
    // it further, but must not raise it as a claim does.
    EXPECT_LE(settings->Weight(), shownWeight);
    EXPECT_TRUE(Controller()->IsOfferTouchesAvailable());

    const float value = offer->Settings()->rewardSettings->Value();
    ASSERT_GT(value, 0.0f);
    PressAndOpen();
    WatchVideo();
    EXPECT_FALSE(game::TapZone::isLocked);
    // No frame may be stepped between WatchVideo and this check, as the first coins need only time
    // to appear.
    EXPECT_EQ(Field()->LiveCount(), 0u) << "the coins come after the reward's delay";
    ASSERT_TRUE(StepUntil([&] { return Field()->LiveCount() == 25u; }, 2.0f));
    // The price is the total carried by the live coins, so the 25 coins share the value: a value
    // of 100 would make 4 each.
    EXPECT_NEAR(Field()->GetIngameCurrencyPrice(game::IngameCurrencyType::Coin), value, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 2.0f)) << "gone once the box has opened";
    EXPECT_EQ(settings->Weight(), settings->weight) << "a claim brings the full weight back";
    ASSERT_NE(Handler()->SpawnTimer(), nullptr);
    // The margin allows for the frames stepped since the claim, during which the timer may have
    // run down.
    EXPECT_NEAR(Handler()->SpawnTimer()->RemainingTime, 50.0f, 1.5f) << "the positive cooldown";
}

// Free coins need no dialog: the sound plays at once, the box opens, and after the reward's delay a quick
// burst of coins worth the current weapon's power comes out.
TEST_F(OfferRewardClaimTest, FreeCoinsComeAtOnceWorthTheWeaponsPower) {
    game::IngameOffer* offer = ShowOnly("FreeCoins");
    ASSERT_NE(offer, nullptr);
    auto* reward = offer->GetComponent<game::IngameOfferFreeGoldReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->claimedOfferSound, nullptr);
    const size_t sounds = VoicesOf(reward->claimedOfferSound->Name());

    offer->OnPress();
    // Reads the instance field and not Dialog(), whose Instance() call would make the dialog that
    // must not exist here.
    EXPECT_FALSE(game::UIOfferDialog::Template.instance) << "no dialog";
    EXPECT_FALSE(game::TapZone::isLocked);
    EXPECT_EQ(VoicesOf(reward->claimedOfferSound->Name()), sounds + 1) << "the claim sound at once";
    EXPECT_EQ(Field()->LiveCount(), 0u);
    const float delay = SecondsUntil([&] { return Field()->LiveCount() > 0u; }, 3.0f);
    EXPECT_NEAR(delay, reward->rewardDelay, 0.05f);
    // SecondsUntil gives -1 when the coins never reach the count, and -1 would pass the upper
    // limit below; the check for 0 or more rules that out. A burst that is complete in its first
    // frame gives 0.
    const float burst = SecondsUntil([&] { return Field()->LiveCount() == reward->spawnedCoinsCount; }, 1.0f);
    EXPECT_GE(burst, 0.0f);
    EXPECT_LE(burst, game::IngameOfferFreeGoldReward::SpawnCoinsDuration + 0.05f);
    EXPECT_NEAR(Field()->GetIngameCurrencyPrice(game::IngameCurrencyType::Coin),
                game::Arsenal::GetWeaponPower(Player::CurrentWeapon()), 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 2.0f)) << "gone once the box has opened";
    EXPECT_EQ(MasterDb(), 0.0f) << "nothing muffled";
}

// Gems worth 5: 10 of them are 0.5 each; 300 asked for in half a second are capped at 100 of 0.05.
TEST_F(OfferRewardClaimTest, GemsForAVideoAreCappedAtAHundredInHalfASecond) {
    Player::ResetProgress();  // the gems offer needs a prestige
    for (uint32_t asked : {10u, 300u}) {
        SCOPED_TRACE(asked);
        game::IngameCurrencySystem* field = Field();
        // Gems of the first pass may still lie in the field during the second. Clearing the price
        // keeps them out of the total, and the count taken before the press keeps them out of the
        // expected number.
        field->ResetIngameCurrenciesPrice();
        // On the second pass the offer spawned at the end of the first is normally up already and
        // is used as it is; ShowOnly configures the controller again only when none is shown.
        game::IngameOffer* offer = Shown() ? Shown() : ShowOnly("Gems");
        ASSERT_NE(offer, nullptr);
        offer->GetComponent<game::IngameOfferGemReward>()->spawnedGemsCount = asked;
        const size_t before = field->LiveCount();
        PressAndOpen();
        WatchVideo();
        const uint32_t expected = asked > 100u ? 100u : asked;
        // Reaching the count is not enough: 30 more frames are stepped and the count is read
        // again, so gems coming after the hundredth would be noticed.
        ASSERT_TRUE(StepUntil([&] { return field->LiveCount() == before + expected; }, 2.0f));
        StepFrames(30);
        EXPECT_EQ(field->LiveCount(), before + expected);
        EXPECT_NEAR(field->GetIngameCurrencyPrice(game::IngameCurrencyType::Gem), 5.0f, 1e-3f);
        ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 2.0f));
        Handler()->TrySpawnOffer();  // the next one at once
    }
}

// The booster offers start their booster for its full time once the video was watched.
TEST_F(OfferRewardClaimTest, BoosterOffersStartTheirBooster) {
    struct Case {
        const char* offer;
        const char* placement;
        std::shared_ptr<game::BaseBooster> (*booster)();
    } cases[] = {
        {"Speed", "SpeedBonus",
         [] { return std::shared_ptr<game::BaseBooster>(game::ShooterUpgradesBooster::asset().Value()); }},
        {"DoubleCoins", "X2CoinsBonus",
         [] { return std::shared_ptr<game::BaseBooster>(game::CoinsBooster::asset().Value()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        auto booster = c.booster();
        ASSERT_NE(booster, nullptr);
        ASSERT_FALSE(booster->IsActive());
        ASSERT_NE(ShowOnly(c.offer), nullptr);
        // The network keeps the shows of the earlier case, so the count is compared with the one
        // before the press and the placement is read from the last entry.
        const size_t shows = videos.network->rewardedVideo->shows.size();
        PressAndOpen();
        EXPECT_EQ(videos.network->rewardedVideo->shows.size(), shows) << "no video before the button";
        WatchVideo();
        EXPECT_EQ(videos.network->rewardedVideo->shows.back(), c.placement);
        EXPECT_TRUE(booster->IsActive());
        EXPECT_NEAR(booster->BoosterDurationLeft(), booster->defaultBoosterDuration, 0.5f);
        ASSERT_TRUE(StepUntil([&] { return Shown() == nullptr; }, 2.0f));
        // The level index goes back to 0 before Configure, which then leaves no handler behind;
        // ShowOnly sets index 3 again for the next case.
        Player::SetLevelValue(0);
        Controller()->Configure();  // drops the handler: the next case starts afresh
    }
}

}  // namespace
