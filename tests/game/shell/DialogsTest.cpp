// The reward dialogs and the social and rate prompts over the shipped templates: the offline reward's amounts
// and its video, the daily gift's cells and its one payment, the prestige reset, the rate prompt's rules and
// its store page, the social prompt's ladder, its reward and its link, and which prompt the menu offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/android/ReachabilityHandler.h"
#include "framework/localisation/Localizator.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "framework/social/PromoFetchUnits.h"
#include "framework/social/QroPromoFetchManager.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/profile/Player.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/OfflineReward.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "game/shell/scenes/ScenePlayer.h"
#include "game/shell/screens/UIDailyGift.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UIOfflineReward.h"
#include "game/shell/screens/UIPrestige.h"
#include "game/shell/screens/UIRateUs.h"
#include "game/shell/screens/UISocialPopUp.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialController.h"
#include "platform/android/LinkOpener.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/services/advertising/ScriptedAdNetwork.h"

namespace game {
namespace {

using framework::CustomPlayerPrefs;
using framework::QroPromoType;

std::string TextOf(const engine::Ref<engine::Text>& text) {
    // A missing reference gives a text that no expectation uses, so the comparison fails with a
    // readable message instead of a crash on a null pointer.
    return text ? text->GetText() : "<none>";
}

bool Active(const engine::Ref<engine::GameObject>& object) {
    // An object under an inactive parent counts as inactive too, and so does a missing reference.
    // A false result alone therefore does not prove that the object exists.
    return object && object->ActiveInHierarchy();
}

class DialogsTest : public testing::ShellFixture {
  protected:
    DialogsTest() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ABTest::SetInGameAbTestData(std::make_shared<InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
        SetOnline(true);
        // Links are recorded and reported as opened, so no test starts a real program. The lambda
        // holds this, so the destructor must put the previous launcher back before the fixture is
        // gone.
        previousLauncher_ = android::LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
    }
    ~DialogsTest() override { android::LinkOpener::SetLauncher(previousLauncher_); }

    static void SetOnline(bool online) {
        // The status is kept in a singleton and not in the fixture, which is why the constructor
        // sets it for each test. Tests switch it in the middle of a dialog to see what a press
        // does offline.
        framework::ReachabilityHandler::Instance().SetNetworkStatus(
            online ? framework::NetworkStatus::ReachableViaWiFi : framework::NetworkStatus::NotReachable);
    }

    /// The game's advertising manager over a scripted network, as start-up makes it.
    void StartAds() {
        auto settings = std::make_shared<services::AdvertisingManagerSettings>();
        settings->SetAdServices({network});
        settings->SetAdvertisingInfo(std::make_shared<AdvertisingNecessaryGameData>());
        settings->SetAbTestData({std::make_shared<InGameAbTestData>()});
        // The settings are registered before the queue is asked for the manager, and the scripted
        // network goes in with them. The test keeps its own pointer to that network and can drive
        // its videos later.
        framework::Services::CreateServiceSingleton<framework::IAdvertisingManagerSettings,
                                                    services::AdvertisingManagerSettings>(settings);
        AdvertisingStartup::Register();
        framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
        queue.AddService<CustomAdvertisingManager>().Apply();
        StepFrame();
        // A failed ASSERT leaves only this helper, not the test that called it, so a test goes on
        // after a failed start-up and its own checks fail in turn.
        ASSERT_TRUE(queue.IsCompleted());
        ASSERT_NE(AdvertisingHelper::CachedAdvertisingManager(), nullptr);
    }

    /// Shows a dialog with a counting close callback and lets it come in.
    template <class T>
    T* ShowDialog(ResourceInstance<T>& holder) {
        T* dialog = holder.Instance();
        if (!dialog) {
            // The fatal GoogleTest assertions cannot be used in a function that returns a value,
            // so the failure is added by hand. Callers still have to stop on null before they
            // touch the dialog.
            ADD_FAILURE() << "no dialog";
            return nullptr;
        }
        // The callback counts how often the dialog reports its close, which lets a test tell one
        // close from two after a double press. The half second after it lets the dialog finish
        // sliding in.
        dialog->Show([this](const UnitResult&) { ++closed; }, nullptr);
        StepSeconds(0.5f);
        return dialog;
    }

    /// Sets the chosen weapon's power times `factor` to `coins`.
    static float FactorFor(float coins) { return coins / Arsenal::GetWeaponPower(Player::CurrentWeapon()); }

    std::shared_ptr<adtest::ScriptedNetwork> network = std::make_shared<adtest::ScriptedNetwork>("max");
    // One entry for each launch: the opener program first, then the address.
    std::vector<std::vector<std::string>> opened;
    int closed = 0;
    testing::BuiltinEvents events;

  private:
    android::LinkOpener::Launcher previousLauncher_;
};

// ============================================================================================ offline reward

struct OfflineCase {
    const char* name;
    float abMultiplier;
    // The A/B multiplier is cut to a whole number first and doubled afterwards: 3.7 becomes 3 and
    // then 6, whereas doubling first would give 7.
    uint32_t videoMultiplier;
    // The texts for a bank of 10.4. Plain is the double, 20.8, shown as 21. For a video it is 10.4
    // * 20 = 208 or 10.4 * 6 = 62.4, shown as 62. The badge shows the video multiplier itself.
    const char *plain, *video, *badge;
};

class OfflineAmountsTest : public DialogsTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineAmountsTest, TheBankIsShownDoubledAndMultipliedForAVideo) {
    const OfflineCase& c = GetParam();
    auto ab = std::make_shared<InGameAbTestData>();
    ab->offlineRewardMultiplier = c.abMultiplier;
    // Takes the place of the data set by the fixture's constructor, and must do so before the
    // dialog is shown, because the dialog prints amounts worked out from it.
    ABTest::SetInGameAbTestData(ab);
    OfflineReward::SetOfflineCoinsBank(10.4f);
    EXPECT_EQ(OfflineReward::GetBonusMultiplier(), c.videoMultiplier);
    UIOfflineReward* dialog = ShowDialog(UIOfflineReward::Template);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->textButtonCollect), c.plain);
    EXPECT_EQ(TextOf(dialog->textButtonCollectBonus), c.video);
    EXPECT_EQ(TextOf(dialog->coinsMultiplierForAdsText), c.badge);
    EXPECT_TRUE(Active(dialog->redSimpleLabel));
    EXPECT_TRUE(Active(dialog->purpleBonusLabel));
}

INSTANTIATE_TEST_SUITE_P(Multipliers, OfflineAmountsTest,
                         ::testing::Values(OfflineCase{"BuiltIn", 10.0f, 20, "21", "208", "X20"},
                                           OfflineCase{"CutToWhole", 3.7f, 6, "21", "62", "X6"}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DialogsTest, ThePlainCollectionPaysTheBankTwiceOnceAndEmptiesIt) {
    OfflineReward::SetOfflineCoinsBank(10.4f);
    const float before = Player::Coins();
    UIOfflineReward* dialog = ShowDialog(UIOfflineReward::Template);
    ASSERT_NE(dialog, nullptr);
    dialog->Collect();
    // The dialog is still alive during its slide, so the second press does reach it. It must
    // neither pay nor send a second event, and the close callback must still run only once.
    dialog->Collect();  // a second press while it slides out
    EXPECT_EQ(Player::Coins() - before, 21.0f) << "20.8, and the record keeps whole coins";
    EXPECT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);
    EXPECT_EQ(events.Count("off_claim "), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIOfflineReward::Template));
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogsTest, ARefusedVideoKeepsTheDialogAndAWatchedOnePaysTheVideoMultiple) {
    StartAds();
    OfflineReward::SetOfflineCoinsBank(10.4f);
    const float before = Player::Coins();
    UIOfflineReward* dialog = ShowDialog(UIOfflineReward::Template);
    ASSERT_NE(dialog, nullptr);

    // The scripted video has to be made ready before each request, and each request then stays
    // open until ReportHide tells how it ended.
    network->rewardedVideo->ready = true;
    dialog->CollectBonus();
    EXPECT_FALSE(dialog->buttonCollectBonus->Interactable()) << "no second request while one runs";
    network->rewardedVideo->ReportHide(framework::AdActionResultType::Skip);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsUp(UIOfflineReward::Template));
    EXPECT_TRUE(dialog->buttonCollectBonus->Interactable());
    EXPECT_EQ(Player::Coins(), before);
    // The request took the bank when it started, so a skipped video has to put the full 10.4 back.
    // Otherwise the second request below would have nothing left to multiply.
    EXPECT_FLOAT_EQ(OfflineReward::OfflineCoinsBank(), 10.4f);

    network->rewardedVideo->ready = true;
    dialog->CollectBonus();
    network->rewardedVideo->ReportHide(framework::AdActionResultType::Success);
    // 10.4 * 20 = 208. The multiple is applied to the bank itself, not to the already doubled
    // amount of the plain button.
    EXPECT_FLOAT_EQ(Player::Coins() - before, 208.0f);
    EXPECT_EQ(events.Count("off_claim "), 2) << "each request takes the bank";
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIOfflineReward::Template));
    EXPECT_EQ(OfflineReward::OfflineCoinsBank(), 0.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogsTest, AfterASkippedVideoThePlainCollectionStillPays) {
    OfflineReward::SetOfflineCoinsBank(10.4f);
    const float before = Player::Coins();
    UIOfflineReward* dialog = ShowDialog(UIOfflineReward::Template);
    ASSERT_NE(dialog, nullptr);
    // StartAds was not called, so the refusal comes within this call, with no frame in between.
    // The bank must be back by then, or the plain collection right after it would pay nothing.
    dialog->CollectBonus();  // no advertising at all: refused at once
    EXPECT_TRUE(dialog->buttonCollectBonus->Interactable());
    dialog->Collect();
    EXPECT_EQ(Player::Coins() - before, 21.0f);
    // One event for the refused request and one for the plain collection, although coins were paid
    // once.
    EXPECT_EQ(events.Count("off_claim "), 2);
}

// ============================================================================================ daily gift

TEST_F(DialogsTest, TheGiftCellsShowTakenDaysTodayAndTheDaysToCome) {
    // Days are counted from 0 and the dialog prints them from 1: index 2 reads "Day 3", indexes 0
    // and 1 are taken, and 3 to 6 are still to come.
    DailyGifts::SetDailyGiftDay(2);
    UIDailyGift* dialog = ShowDialog(UIDailyGift::Template);
    ASSERT_NE(dialog, nullptr);
    // There must be one cell for each configured reward, because the loop below uses the same
    // index for the cell and for the gift's configuration.
    ASSERT_EQ(dialog->dayCells.size(), DailyGifts::asset().Value()->rewards.size());
    ASSERT_EQ(dialog->dayCells.size(), 7u);
    EXPECT_EQ(dialog->todayDate->GetComponent<engine::Text>()->GetText(), "Day 3");
    EXPECT_EQ(TextOf(dialog->todayReward), FloatExtension::ToShortFormat(DailyGifts::GetCoins(2)));
    EXPECT_EQ(dialog->bigImage->GetSprite(), DailyGifts::GetConfigsByDay(2).BigCoins);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        UIDailyGiftCell* cell = dialog->dayCells[static_cast<size_t>(day)].Get();
        ASSERT_NE(cell, nullptr);
        const DailyGiftConfig config = DailyGifts::GetConfigsByDay(day);
        engine::Text* info = cell->info.Get();
        if (day < 2) {
            EXPECT_EQ(cell->GetState(), UIDailyGiftCell::State::Claimed);
            EXPECT_EQ(info->GetText(), "Taken");
            // Only today's cell has the larger font, 40 against 36 for the taken and the coming
            // days.
            EXPECT_EQ(info->FontSize(), 36);
            EXPECT_EQ(info->GetColor(), UIDailyGiftCell::CLAIMED_COLOR);
            EXPECT_FALSE(Active(cell->label)) << "a taken day shows no amount";
            EXPECT_EQ(cell->back->GetSprite(), config.BackSimple);
            EXPECT_EQ(cell->coins->GetSprite(), config.CoinsClaimed);
        } else if (day == 2) {
            EXPECT_EQ(info->GetText(), "Today");
            EXPECT_EQ(info->FontSize(), 40);
            EXPECT_EQ(cell->back->GetSprite(), config.BackToday);
            EXPECT_EQ(cell->coins->GetSprite(), config.CoinsToday);
        } else {
            EXPECT_EQ(info->GetText(), "Day " + std::to_string(day + 1));
            EXPECT_EQ(info->FontSize(), 36);
            EXPECT_EQ(cell->coins->GetSprite(), config.CoinsFuture);
        }
        // Today and the coming days share this check: both show their amount, in the same short
        // format as the big reward text. Only taken days hide it.
        if (day >= 2) {
            EXPECT_TRUE(Active(cell->label));
            EXPECT_EQ(TextOf(cell->labelText), FloatExtension::ToShortFormat(DailyGifts::GetCoins(day)));
        }
    }
}

TEST_F(DialogsTest, TheGiftPaysWholeCoinsOnceAndClosesAfterItsWait) {
    DailyGifts::SetDailyGiftDay(1);
    // A gift is worth the weapon's power times its multiplier, so this factor makes day 1 worth
    // 12.9 coins whatever the weapon. The dialog rounds that to 13, while the payment cuts it to
    // 12.
    DailyGifts::asset().Value()->rewards[1].Multiplier = FactorFor(12.9f);
    const float before = Player::Coins();
    UIDailyGift* dialog = ShowDialog(UIDailyGift::Template);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->todayReward), "13");
    dialog->Collect();
    StepSeconds(0.3f);
    // Comes 0.3 s after the first press. It must not pay, move the day on again or start the wait
    // anew: with a new wait the dialog would still be up at the last check, 0.75 s after the first
    // press.
    dialog->Collect();  // a second press during the wait
    EXPECT_EQ(Player::Coins() - before, 12.0f);
    EXPECT_EQ(DailyGifts::DailyGiftDay(), 2);
    EXPECT_EQ(events.Count("gift_claim "), 1);
    EXPECT_FALSE(DailyGifts::IsGiftAvailable()) << "the next gift is due in 24 hours";
    StepSeconds(0.3f);
    EXPECT_TRUE(IsUp(UIDailyGift::Template)) << "0.6 s after the press";
    // Brings the time since the press to 0.75 s. The dialog is still up at 0.6 s and gone here, so
    // the wait and the slide-out together end between the two.
    StepSeconds(0.15f);
    EXPECT_FALSE(IsUp(UIDailyGift::Template));
    EXPECT_EQ(closed, 1);
}

// ============================================================================================ prestige

TEST_F(DialogsTest, ThePrestigeShowsTheNextLevelAndAddsTheGemsBeforeTheReset) {
    Player::SetLevelValue(29);
    // Gives the reset something to clear, so that the check for 0 coins afterwards means
    // something.
    Player::AddCoins(500.0f);
    const float gemsBefore = Player::Gems();
    const float reward = PlayerConfig::GetPrestigeReward();
    // With a reward of 0 the gem checks below would hold even if nothing were added, so the test
    // stops here.
    ASSERT_GT(reward, 0.0f);
    UIPrestige* dialog = ShowDialog(UIPrestige::Template);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->levelText), "30");
    EXPECT_EQ(TextOf(dialog->gemsText), FloatExtension::ToShortFormat(reward));

    // The value -1 can only remain if the event never came. The subscriber reads the gems at the
    // moment of the reset, which tells gems added before it from gems added after it; the final
    // balance alone could not.
    float gemsAtReset = -1.0f;
    lang::Subscription reset =
        Player::OnResetProgress().Subscribe(lang::Delegate<void()>([&] { gemsAtReset = Player::Gems(); }));
    dialog->ResetProgress();
    // If this press counted, the gems would end at two rewards above the start and not at one.
    dialog->ResetProgress();  // a second press while it slides out
    EXPECT_FLOAT_EQ(gemsAtReset, gemsBefore + reward) << "the gems are there when the run starts again";
    EXPECT_FLOAT_EQ(Player::Gems(), gemsBefore + reward);
    EXPECT_EQ(Player::Level(), 0u);
    EXPECT_EQ(Player::Coins(), 0.0f);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIPrestige::Template));
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogsTest, ClosingThePrestigeChangesNothing) {
    Player::SetLevelValue(29);
    const float gems = Player::Gems();
    UIPrestige* dialog = ShowDialog(UIPrestige::Template);
    ASSERT_NE(dialog, nullptr);
    dialog->Close();
    StepSeconds(0.5f);
    // The level is read after the slide-out has ended, so a reset that came late, with the closing
    // itself, would be noticed too.
    EXPECT_EQ(Player::Level(), 29u);
    EXPECT_EQ(Player::Gems(), gems);
    EXPECT_FALSE(IsUp(UIPrestige::Template));
}

// ============================================================================================ rate prompt

TEST_F(DialogsTest, TheRatePromptNeedsItsAllowanceAFifthLevelADayAndTheNetwork) {
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(10)) << "not allowed yet";
    RateUs::AllowToShow();
    // 10 is accepted further down and 11 is not, as only each fifth level qualifies. Each refusal
    // here breaks one condition while the others hold, and the accepted call follows once all of
    // them are met.
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(11));
    SetOnline(false);
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(10));
    SetOnline(true);
    EXPECT_TRUE(RateUs::CanShowFirstPopUp(10));
    EXPECT_FALSE(RateUs::CanShowFollowingPopUp(10)) << "the first prompt comes first";

    // Showing the prompt uses up the allowance and records the date, so both have to be renewed
    // before the next prompt can come.
    RateUs::ShowNativePopUp();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsUp(UIRateUs::Template));
    EXPECT_TRUE(RateUs::WasFirstPopUpShowed()) << "showing the dialog counts as shown";
    UIRateUs::Template.Instance()->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIRateUs::Template));

    // Two days take the daily limit out of play, so the refusal that follows can only come from
    // the missing allowance.
    Clock().Advance(2.0 * 86400.0);
    EXPECT_FALSE(RateUs::CanShowFollowingPopUp(15)) << "the allowance was used";
    RateUs::AllowToShow();
    // Level, allowance, network and time all fit here. The first prompt stays refused because it
    // has already been shown, and the following one takes over.
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(15));
    EXPECT_TRUE(RateUs::CanShowFollowingPopUp(15));
    RateUs::SetLastDateShow(lang::DateTime::Now().AddHours(-23.0));
    EXPECT_FALSE(RateUs::CanShowFollowingPopUp(15)) << "less than a day since the last prompt";
}

TEST_F(DialogsTest, AClockSetBackMovesTheLastPromptToNowAndBlocksADay) {
    RateUs::AllowToShow();
    // A last prompt three days ahead is what remains when the device's clock is set back.
    RateUs::SetLastDateShow(lang::DateTime::Now().AddDays(3));
    // The question itself repairs the stored date, so it has to be asked before the date is read.
    // It still answers no, because the last prompt now counts as shown this moment.
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(10));
    EXPECT_LE(std::abs((RateUs::LastDateShow() - lang::DateTime::Now()).TotalSeconds()), 1.0);
    // 23 hours and then one more make exactly 24, counted from the repaired date: one hour short
    // is refused, the full day is enough.
    Clock().Advance(23.0 * 3600.0);
    EXPECT_FALSE(RateUs::CanShowFirstPopUp(10));
    Clock().Advance(3600.0);
    EXPECT_TRUE(RateUs::CanShowFirstPopUp(10));
}

TEST_F(DialogsTest, RateOpensTheStorePageOnlyWithNetworkAndAnHttpAddress) {
    UIRateUs* dialog = ShowDialog(UIRateUs::Template);
    ASSERT_NE(dialog, nullptr);
    SetOnline(false);
    // Offline, the press opens the information dialog over the prompt and leaves the prompt in
    // place, so the player can press again once the network is back.
    dialog->Rate();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(RateUs::WasRated());
    EXPECT_TRUE(IsUp(UIInfo::Template)) << "the no-internet information";
    EXPECT_TRUE(IsUp(UIRateUs::Template)) << "the prompt stays";

    SetOnline(true);
    const std::string page = RateUs::RateUsURL();
    EXPECT_EQ(page.rfind("https://", 0), 0u) << "the shipped page: " << page;
    // The address is changed in the loaded settings that the dialog reads at each press. The
    // shipped page was copied above, so it can be put back for the last press.
    RateUs::Settings().Value()->rateUsURL = "file:///etc/passwd";
    dialog->Rate();
    EXPECT_TRUE(opened.empty()) << "only http and https pages are opened";
    EXPECT_FALSE(RateUs::WasRated());
    EXPECT_TRUE(IsUp(UIRateUs::Template));

    RateUs::Settings().Value()->rateUsURL = "https://store.example/game; rm -rf ~";
    dialog->Rate();
    EXPECT_TRUE(opened.empty()) << "an address with white space is refused";

    RateUs::Settings().Value()->rateUsURL = page;
    dialog->Rate();
    ASSERT_EQ(opened.size(), 1u);
    // The page goes to the opener as one argument of its own and unchanged. Only this press, the
    // one that opened something, marks the game as rated.
    EXPECT_EQ(opened[0], (std::vector<std::string>{android::LinkOpener::OpenerProgram, page}));
    EXPECT_TRUE(RateUs::WasRated());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIRateUs::Template));
}

// ============================================================================================ social prompt

struct LadderCase {
    const char* name;
    // The index names the next bonus, counted from 0, and so equals the number of bonuses already
    // taken. Levels count from 0 too, so level 5 is the sixth.
    int index;
    uint32_t level;
    double daysSinceAccept;
    int matches;
    bool proposed;
};

class SocialLadderTest : public DialogsTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(SocialLadderTest, EachBonusWaitsLongerAndThereAreFourAtMost) {
    const LadderCase& c = GetParam();
    SocialController::Initialize();
    SocialController::SetPopUpIndexToPropose(c.index);
    Player::SetLevelValue(c.level);
    SocialController::SetLastDateAccept(lang::DateTime::Now().AddDays(-c.daysSinceAccept));
    // Set directly and not counted up through TryIncerementMatchesForShowing, so a case does not
    // depend on the rules for which levels count.
    SocialController::MatchesExceptBossKill = c.matches;
    EXPECT_EQ(SocialController::IsAvailableToPropose(), c.proposed);
}

// Most cases come in pairs just below and exactly at a limit, and the limit itself is enough. The
// waits since the last accepted bonus are 2, 5 and 10 days for indexes 1 to 3, while index 0 asks
// for level 5. Index 4 stays refused even with 100 days and 50 counted levels.
INSTANTIATE_TEST_SUITE_P(Ladder, SocialLadderTest,
                         ::testing::Values(LadderCase{"FirstBeforeTheSixthLevel", 0, 4, 0, 5, false},
                                           LadderCase{"FirstFromTheSixthLevel", 0, 5, 0, 5, true},
                                           LadderCase{"FourCountedLevelsAreTooFew", 0, 5, 0, 4, false},
                                           LadderCase{"SecondBeforeTwoDays", 1, 9, 1.9, 5, false},
                                           LadderCase{"SecondAfterTwoDays", 1, 9, 2.0, 5, true},
                                           LadderCase{"ThirdBeforeFiveDays", 2, 9, 4.9, 5, false},
                                           LadderCase{"ThirdAfterFiveDays", 2, 9, 5.0, 5, true},
                                           LadderCase{"FourthBeforeTenDays", 3, 9, 9.9, 5, false},
                                           LadderCase{"FourthAfterTenDays", 3, 9, 10.0, 5, true},
                                           LadderCase{"NoFifth", 4, 9, 100.0, 50, false}),
                         [](const ::testing::TestParamInfo<LadderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DialogsTest, ASkipRestartsTheWaitForADayAndFiveCountedLevels) {
    SocialController::Initialize();
    Player::SetLevelValue(9);
    for (int i = 0; i < 5; ++i) SocialController::TryIncerementMatchesForShowing();
    EXPECT_TRUE(SocialController::IsAvailableToPropose());
    SocialController::SkipBonus();
    for (int i = 0; i < 5; ++i) SocialController::TryIncerementMatchesForShowing();
    // The five levels counted before the skip are gone as well: the skip clears the count, and the
    // five calls after it add nothing while the day runs.
    EXPECT_EQ(SocialController::MatchesExceptBossKill, 0) << "levels within a day of a skip do not count";
    // After exactly one day levels count again, from 0, so the fourth is not enough and the fifth
    // brings the prompt back. The day alone does not.
    Clock().Advance(86400.0);
    for (int i = 0; i < 4; ++i) SocialController::TryIncerementMatchesForShowing();
    EXPECT_FALSE(SocialController::IsAvailableToPropose());
    SocialController::TryIncerementMatchesForShowing();
    EXPECT_TRUE(SocialController::IsAvailableToPropose());
    EXPECT_EQ(SocialController::PopUpIndexToPropose(), 0) << "a skip takes no bonus";
}

TEST_F(DialogsTest, TheSocialRewardIsShownRoundedPaidCutAndOpensTheLink) {
    SocialController::Initialize();
    // Makes the first bonus worth 37.8 coins: shown rounded as "+38", paid cut to 37.
    SocialController::asset().Value()->multipliers[0] = FactorFor(37.8f);
    Player::SetLevelValue(5);
    SocialController::MatchesExceptBossKill = 5;
    framework::QroPromoFetcherUnit unit;
    // Fills the unit with the link to offer. The same unit is handed to the dialog and later
    // compared with the address that was opened.
    ASSERT_TRUE(SocialController::CheckForAvailable(unit));
    EXPECT_EQ(unit.promoType, QroPromoType::Like);
    UISocialPopUp* dialog = UISocialPopUp::Template.Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(unit);
    StepSeconds(0.5f);
    EXPECT_EQ(TextOf(dialog->textCoins), "+38");
    EXPECT_TRUE(Active(dialog->like[0]));
    EXPECT_FALSE(Active(dialog->subscribe[0]));
    // The description has two places for a sprite, and both get the same tag as a parameter of the
    // localised text.
    EXPECT_EQ(dialog->textLikeDesc->stringParams,
              (std::vector<std::string>{UISocialPopUp::SPRITE_TAG, UISocialPopUp::SPRITE_TAG}));

    const float before = Player::Coins();
    dialog->ClaimBonus();
    dialog->ClaimBonus();  // a second press while it slides out
    EXPECT_EQ(Player::Coins() - before, 37.0f);
    // One step on despite two presses. The count of levels is cleared along with it, so the next
    // bonus needs five new levels as well as its wait.
    EXPECT_EQ(SocialController::PopUpIndexToPropose(), 1);
    EXPECT_EQ(SocialController::MatchesExceptBossKill, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][1], unit.promoURL);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UISocialPopUp::Template));

    // The link counts as visited: the next bonus offers the next link, a "subscribe" one.
    Clock().Advance(2.0 * 86400.0);
    // The claim cleared the count, so it is filled by hand. Together with the two days just
    // passed, this meets the conditions of the second bonus.
    SocialController::MatchesExceptBossKill = 5;
    ASSERT_TRUE(SocialController::CheckForAvailable(unit));
    EXPECT_EQ(unit.promoType, QroPromoType::Subscription);
    dialog->Show(unit);
    StepSeconds(0.5f);
    // The live dialog is the same one that showed "like" before, so Show has to switch the old
    // variant off and not only the new one on.
    EXPECT_FALSE(Active(dialog->like[0]));
    EXPECT_TRUE(Active(dialog->subscribe[0]));
}

TEST_F(DialogsTest, AClaimWithoutNetworkPaysAndRecordsNothing) {
    SocialController::Initialize();
    Player::SetLevelValue(5);
    SocialController::MatchesExceptBossKill = 5;
    framework::QroPromoFetcherUnit unit;
    ASSERT_TRUE(SocialController::CheckForAvailable(unit));
    // Kept for comparison, to prove that a failed claim is not written down as a skip, which would
    // hold the prompt back for a day.
    const lang::DateTime skip = SocialController::LastDateSkip();
    UISocialPopUp* dialog = UISocialPopUp::Template.Instance();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(unit);
    StepSeconds(0.5f);
    // The network is lost only after the prompt is up, so the press on the button is what has to
    // notice it.
    SetOnline(false);
    const float before = Player::Coins();
    dialog->ClaimBonus();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsUp(UIInfo::Template));
    // Unlike the rate prompt, this one goes away when there is no network. It can be offered again
    // because neither the index, the skip date nor the count was touched.
    EXPECT_FALSE(IsUp(UISocialPopUp::Template));
    EXPECT_EQ(Player::Coins(), before);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(SocialController::PopUpIndexToPropose(), 0);
    EXPECT_EQ(SocialController::LastDateSkip(), skip);
    EXPECT_EQ(SocialController::MatchesExceptBossKill, 5) << "the prompt can come again at the next menu";
    SetOnline(true);
    EXPECT_TRUE(SocialController::CheckForAvailable(unit));
}

TEST_F(DialogsTest, OnlyAnHttpOrHttpsLinkIsOffered) {
    SocialController::Initialize();
    Player::SetLevelValue(5);
    SocialController::MatchesExceptBossKill = 5;
    for (const char* link :
         {"javascript:alert(1)", "file:///home/player/notes.txt", "https://social.example/a b", ""}) {
        SCOPED_TRACE(link);
        // Replaces the whole list with one unit, so a refusal cannot be hidden by another link
        // being offered in its place. All other conditions hold, which leaves the link as the only
        // reason to refuse.
        framework::PromoFetchUnits::Instance()->promoUnits = {{link, QroPromoType::Like, {}}};
        framework::QroPromoFetcherUnit unit;
        EXPECT_FALSE(SocialController::CheckForAvailable(unit));
    }
    // The scheme is compared without regard to case. This also shows that the refusals above came
    // from the links, since nothing else has changed.
    framework::PromoFetchUnits::Instance()->promoUnits = {
        {"HTTPS://social.example/page", QroPromoType::Like, {}}};
    framework::QroPromoFetcherUnit unit;
    EXPECT_TRUE(SocialController::CheckForAvailable(unit));
}

// ============================================================================================ the menu's
// choice

TEST_F(DialogsTest, TheMenuOffersTheRatePromptFirstAndTheSocialPromptOtherwise) {
    SocialController::Initialize();
    ScenePlayer* menu = engine::GameObject::Create("Menu")->AddComponent<ScenePlayer>();
    // Level 10 suits both prompts, as a fifth level for the rate prompt and as past the sixth
    // level for the social one. With five counted levels both could be shown, so the menu's own
    // order decides.
    Player::SetLevelValue(10);
    SocialController::MatchesExceptBossKill = 5;

    RateUs::AllowToShow();
    menu->OnMenuShowed();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsUp(UIRateUs::Template));
    EXPECT_FALSE(IsUp(UISocialPopUp::Template)) << "one prompt at a time";
    UIRateUs::Template.Instance()->Close();
    StepSeconds(0.5f);

    menu->OnMenuShowed();  // the allowance was used: the social prompt is next
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIRateUs::Template));
    EXPECT_TRUE(IsUp(UISocialPopUp::Template));
    // Closing the social prompt this way counts as a skip, which is what keeps it away at the next
    // call.
    UISocialPopUp::Template.Instance()->ClosePopUp();
    StepSeconds(0.5f);

    menu->OnMenuShowed();  // skipped: not again within a day
    StepSeconds(0.5f);
    // Neither prompt is due now: the rate allowance is spent and the skip is less than a day old.
    EXPECT_FALSE(IsUp(UISocialPopUp::Template));
}

}  // namespace
}  // namespace game
