// The level result on its shipped template: the amounts with the coins booster and the skills, when the
// video offer comes, what collecting credits, and the bookkeeping of its close (once), with the counters of
// the social and rate prompts at the fifth and tenth levels.

#include <gtest/gtest.h>

#include <string>

#include "game/core/analytics/LevelLosses.h"
#include "game/core/analytics/Matches.h"
#include "game/core/profile/Player.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/screens/UILevelResult.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialController.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::ArenaResult;
using game::Player;
using game::UILevelResult;

class LevelResultTest : public game::testing::ShellFixture {
  protected:
    LevelResultTest() {
        ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        dialog = UILevelResult::Template.Instance();
    }
    using ABTest = game::ABTest;

    /// Shows a result and lets it come in; `hided` counts its closes.
    void ShowResult(bool win, float coins, uint32_t multiplier = 1) {
        dialog->Show(
            ArenaResult(win, coins, 3.0f, 0.0f, false), [this](const game::UnitResult&) { ++hided; },
            multiplier);
        StepSeconds(0.6f);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
    static std::string Short(float value) { return game::FloatExtension::ToShortFormat(value, false); }
    static bool Active(const engine::Ref<engine::Button>& button) {
        return button && button->GetGameObject()->ActiveInHierarchy();
    }

    UILevelResult* dialog = nullptr;
    int hided = 0;
};

TEST(VideoOfferRule, FollowsTheWinAndLossFrequencies) {
    struct Case {
        bool win;
        uint32_t level;
        int frequencyWin, frequencyLoss, losses;
        bool offered;
    };
    const Case cases[] = {
        {true, 2, 4, 1, 0, true},  // the second level is always offered a win's video
        {true, 3, 4, 1, 0, false},  {true, 4, 4, 1, 0, false},  {true, 5, 4, 1, 0, true},
        {true, 9, 4, 1, 0, true},   {true, 13, 4, 1, 0, true},  {true, 6, 4, 1, 0, false},
        {true, 2, 0, 1, 0, false},  // no win offers at all, also not on the second level
        {true, 5, 0, 1, 0, false},  {false, 3, 4, 1, 0, false},  // a first loss
        {false, 3, 4, 1, 1, true},  {false, 7, 4, 1, 5, true},  {false, 3, 4, 0, 3, false},
        {false, 3, 4, 2, 1, false}, {false, 3, 4, 2, 2, true},  {false, 2, 4, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.win ? "win" : "loss") + " at level " + std::to_string(c.level) + ", FW " +
                     std::to_string(c.frequencyWin) + ", FL " + std::to_string(c.frequencyLoss) +
                     ", losses " + std::to_string(c.losses));
        EXPECT_EQ(UILevelResult::IsVideoOffer(c.win, c.level, c.frequencyWin, c.frequencyLoss, c.losses),
                  c.offered);
    }
}

TEST_F(LevelResultTest, TheAmountsCarryTheCoinsBoosterAndTheBonusCoinsUpgrade) {
    Player::SetLevel(3);
    Player::SetBonusCoinsLevel(5);                     // +20 % on the result coins
    const float skill = Player::GetBonusCoinsSkill();  // the current skin's bonus-coins skill
    ASSERT_GT(skill, 1.0f);
    ShowResult(true, 50.0f, 2);
    EXPECT_FLOAT_EQ(dialog->Result().Coins, 100.0f * skill)
        << "the booster's multiplier when the level ended";
    EXPECT_FLOAT_EQ(dialog->ResultCoins(), 120.0f * skill);
    EXPECT_EQ(TextOf(dialog->textCoins), Short(100.0f * skill)) << "the level's part";
    EXPECT_EQ(TextOf(dialog->textBonusCoins), Short(20.0f * skill)) << "the upgrade's part";
    EXPECT_TRUE(dialog->objectsBonusCoins[0]->ActiveSelf());
    EXPECT_EQ(TextOf(dialog->textCoinsBig), Short(240.0f * skill));
    EXPECT_EQ(TextOf(dialog->textButtonCollectBonus), Short(480.0f * skill));

    Player::SetBonusCoinsLevel(0);
    dialog->Hide(false);
    StepSeconds(0.5f);
    ShowResult(true, 50.0f, 1);
    EXPECT_FLOAT_EQ(dialog->ResultCoins(), 50.0f * skill);
    EXPECT_FALSE(dialog->objectsBonusCoins[0]->ActiveSelf()) << "no upgrade, no bonus part";
}

TEST_F(LevelResultTest, TheFirstLevelsOfferOnlyTheSingleCollectButton) {
    for (uint32_t level : {0u, 1u, 2u}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Player::SetLevelValue(level);
        ShowResult(true, 10.0f);
        const bool offered = level == 2;
        EXPECT_EQ(dialog->IsVideoOffered(), offered);
        EXPECT_EQ(Active(dialog->buttonCollectBig), !offered);
        EXPECT_EQ(Active(dialog->buttonCollect), offered);
        EXPECT_EQ(Active(dialog->buttonCollectBonus), offered);
        EXPECT_TRUE(dialog->purpleBonusLabelBig->ActiveSelf());
        dialog->Hide(false);
        StepSeconds(0.5f);
    }
}

TEST_F(LevelResultTest, CollectingCreditsTwiceTheResultOnceAndRaisesTheLevelAfterAWin) {
    Player::SetLevelValue(3);
    const float coins = Player::Coins();
    const int32_t matches = game::Matches::Count();
    ShowResult(true, 40.0f);
    const float credit = dialog->ResultCoins() * 2.0f;
    dialog->Collect();
    dialog->Collect();  // a second press while it slides out
    dialog->Hide(false);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Player::Coins(), coins + credit);
    EXPECT_EQ(Player::Level(), 4u) << "one level up";
    EXPECT_EQ(game::Matches::Count(), matches + 1);
    EXPECT_EQ(hided, 1);
    EXPECT_EQ(game::LevelLosses::Count(), 0);
}

TEST_F(LevelResultTest, ALossKeepsTheLevelAndCountsTheStreak) {
    Player::SetLevelValue(3);
    for (int loss = 1; loss <= 2; ++loss) {
        ShowResult(false, 5.0f);
        dialog->Collect();
        StepSeconds(0.6f);
        EXPECT_EQ(Player::Level(), 3u);
        EXPECT_EQ(game::LevelLosses::Count(), loss);
    }
    ShowResult(true, 5.0f);
    dialog->Collect();
    EXPECT_EQ(game::LevelLosses::Count(), 0);
}

TEST_F(LevelResultTest, AVideoThatIsNotWatchedLeavesTheDialogOpen) {
    Player::SetLevelValue(5);  // (5 - 1) divisible by 4: offered
    ShowResult(true, 10.0f);
    ASSERT_TRUE(dialog->IsVideoOffered());
    const float coins = Player::Coins();
    dialog->CollectBonus();
    StepSeconds(0.5f);
    EXPECT_FALSE(dialog->IsHiding());
    EXPECT_TRUE(dialog->buttonCollectBonus->IsInteractable()) << "the button comes back";
    EXPECT_FLOAT_EQ(Player::Coins(), coins);
}

TEST_F(LevelResultTest, TheFifthAndTenthLevelsDriveTheSocialAndRateCounters) {
    struct Case {
        uint32_t level;  ///< the level index played (its number is one more)
        bool win;
        int counted;  ///< social matches counted by its close
        bool rateAllowed;
    };
    const Case cases[] = {
        {4, true, 0, true},    // the won fifth level: a boss, not counted; level 5 allows the rate prompt
        {4, false, 1, false},  // the lost fifth level counts
        {3, true, 1, false},  {8, true, 1, false}, {9, true, 0, true},  // the won tenth level
        {10, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level + 1) + (c.win ? " won" : " lost"));
        Restart();
        dialog = UILevelResult::Template.Instance();
        Player::SetLevelValue(c.level);
        const int before = game::SocialController::MatchesExceptBossKill;
        ShowResult(c.win, 10.0f);
        dialog->Collect();
        EXPECT_EQ(game::SocialController::MatchesExceptBossKill - before, c.counted);
        EXPECT_EQ(game::RateUs::IsAllowShowing(), c.rateAllowed);
        StepSeconds(0.5f);
    }
}

}  // namespace
