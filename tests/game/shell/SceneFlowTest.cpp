// The loop of the two scenes through the game's root: a level's end, its result, the transition after a win,
// the menu and back; a result that waits for the settings dialog; the boosters around a level's end; the
// match report only after the first-shot tutorial; the prompt after the menu.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/android/ReachabilityHandler.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/profile/Player.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/scenes/ScenePlayer.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UILevelResult.h"
#include "game/shell/screens/UIPanelUnit.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "game/shell/screens/UISettings.h"
#include "game/shell/screens/UITransition.h"
#include "game/shell/social/RateUs.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::ArenaResult;
using game::Player;
using game::TutorialManager;
using game::UILevelResult;

// Drives the game's shell from the end of a level through its result to the menu and back into
// play, and checks what each step leaves behind: coins, level, boosters, reports and open screens.
// Most tests start with StartPlaying, which starts the application and keeps its root and level
// scene, then hand the arena an end-of-level result instead of playing the level out. From there
// they step frames until a screen is up and takes input, and press its buttons. The last test
// starts no application: it builds a level scene of its own and puts an empty dialog in place of
// the rate prompt.
class StandInDialog : public game::UIPanelUnit {};

class SceneFlowTest : public game::testing::ShellFixture {
  protected:
    /// A returning player: story seen, first-shot tutorial passed, today's gift taken; the first level runs.
    void StartPlaying(bool tutorialPassed = true) {
        // The stored state is written before StartApplication, so that the start already finds a
        // returning player and goes to a level.
        framework::CustomPlayerPrefs::SetBool(game::Story::WAS_STORY_SHOWED, true);
        TutorialManager::Data tutorial;
        // Both flags take the same value: true is a finished tutorial, false one that has not even
        // started.
        tutorial.IsShootTutorialStarted = tutorial.IsShootTutorialPassed = tutorialPassed;
        framework::CustomPlayerPrefs::SetObjectValue(TutorialManager::PREFS_KEY, tutorial);
        game::DailyGifts::SetLastDateGet(lang::DateTime::Now());
        game = StartApplication();
        // ASSERT needs a function that returns void, which is why the game and the scene are
        // handed on through fields and not returned.
        ASSERT_NE(game, nullptr);
        scene = game->sceneArena.Get();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(IsUp(game::UILevel::Template));
        StepSeconds(0.5f);
    }
    /// The arena's report of the level's end.
    void EndLevel(bool win, float coins) {
        // Calls the arena's end handler directly. The last argument is false here; the forced
        // restart test builds its own result because it needs true.
        scene->GetArena()->Hided(ArenaResult(win, coins, 2.0f, 0.0f, false));
    }
    UILevelResult* Result() {
        // IsUp looks only at the instance already held, so a test may ask for a result that was
        // never shown and gets null.
        return IsUp(UILevelResult::Template) ? UILevelResult::Template.Instance() : nullptr;
    }
    // Input is off while a screen slides in, so an enabled event system means the result has
    // settled. Wait for this before pressing its buttons.
    bool ResultResting() {
        UILevelResult* result = Result();
        return result && game::EventSystemController::IsEnabled();
    }
    bool MenuUp() { return IsUp(game::UIPlayerMenu::Template); }
    game::UITransition* Transition() { return scene->uiTransition.Get(); }
    // Reads the whole file anew on each call. A file that does not exist gives an empty string, in
    // which find returns npos.
    static std::string Outbox(const char* vendor) {
        std::ifstream file(engine::UserDataDirectory::Get() / "outbox" / (std::string(vendor) + ".jsonl"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Both stay null until StartPlaying has run, and belong to the application it started.
    game::Game* game = nullptr;
    game::SceneArena* scene = nullptr;
};

TEST_F(SceneFlowTest, AWinLeadsThroughTheTransitionToTheMenuAndTheMenuBackToALevel) {
    StartPlaying();
    const uint32_t level = Player::Level();
    const float coins = Player::Coins();
    EndLevel(true, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return ResultResting(); }, 2.0f));
    // Worked out before the press, because the press closes the result and Result() may then be
    // null.
    const float credited = Result()->ResultCoins() * UILevelResult::SIMPLE_MULTIPLIER;
    Press(Result()->buttonCollectBig.Get());
    EXPECT_FLOAT_EQ(Player::Coins(), coins + credited);
    EXPECT_EQ(Player::Level(), level + 1) << "the level rises when the result is closed";
    ASSERT_TRUE(StepUntil([&] { return Transition()->IsRunning(); }, 2.0f))
        << "the transition covers the arena";
    EXPECT_FALSE(MenuUp()) << "the menu waits for the arena to be uncovered";
    ASSERT_TRUE(StepUntil([&] { return MenuUp(); }, 3.0f));
    EXPECT_FALSE(Transition()->IsRunning());
    // The menu counts as up from its first active frame, while input is still off; the press on
    // its close button has to wait for the slide.
    ASSERT_TRUE(StepUntil([&] { return game::EventSystemController::IsEnabled(); }, 2.0f));
    Press(game::UIPlayerMenu::Template.Instance()->buttonClose.Get());
    ASSERT_TRUE(StepUntil([&] { return !MenuUp(); }, 2.0f));
    EXPECT_TRUE(IsUp(game::UILevel::Template)) << "the next level plays";
}

TEST_F(SceneFlowTest, ALossLeadsToTheMenuWithoutTheTransition) {
    StartPlaying();
    const uint32_t level = Player::Level();
    EndLevel(false, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return ResultResting(); }, 2.0f));
    Press(Result()->buttonCollectBig.Get());
    // Latches over all the polled frames. A single look once the menu is up would miss a
    // transition that had already come and gone.
    bool covered = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            covered = covered || Transition()->IsRunning();
            return MenuUp();
        },
        2.0f));
    EXPECT_FALSE(covered);
    EXPECT_EQ(Player::Level(), level);
}

TEST_F(SceneFlowTest, TheResultWaitsForTheSettingsDialogAndOpensWhenItStartsToClose) {
    StartPlaying();
    Press(game::UILevel::Template.Instance()->settingsButton.Get());
    game::UISettings* settings = game::UISettings::Template.Instance();
    ASSERT_TRUE(
        StepUntil([&] { return settings->IsShowing() && game::EventSystemController::IsEnabled(); }, 2.0f));
    EndLevel(true, 10.0f);
    StepSeconds(1.0f);
    EXPECT_TRUE(scene->IsWaitingPopup());
    EXPECT_EQ(Result(), nullptr);
    // Close is called directly rather than through Press, which would step two frames. The checks
    // below thus prove that the result opens within the call itself.
    settings->Close();
    EXPECT_NE(Result(), nullptr) << "the result opens while the settings dialog slides out";
    EXPECT_TRUE(IsUp(game::UISettings::Template));
    EXPECT_FALSE(scene->IsWaitingPopup());
}

TEST_F(SceneFlowTest, TheCoinsBoosterCountsWhenTheLevelEndsEvenIfTheResultWaits) {
    StartPlaying();
    auto booster = game::CoinsBooster::asset().Value();
    ASSERT_NE(booster, nullptr);
    booster->ActivateBooster();
    game::UISettings* settings = game::UISettings::Template.Instance();
    // Shown without callbacks, only so that an open settings dialog holds the result back.
    settings->Show(nullptr, nullptr);
    StepSeconds(0.5f);
    EndLevel(true, 10.0f);
    EXPECT_FALSE(booster->IsActive()) << "the boosters pause at the level's end";
    settings->Close();
    ASSERT_NE(Result(), nullptr);
    // 10 coins times 2 times the skill bonus, so 20 at a bonus of 1. The booster is already
    // inactive when the result opens, so its effect must have been taken at the level's end.
    EXPECT_FLOAT_EQ(Result()->Result().Coins, 10.0f * 2.0f * Player::GetBonusCoinsSkill());
}

TEST_F(SceneFlowTest, AForcedRestartPlaysOnWithItsBoostersAndWithoutAResult) {
    StartPlaying();
    auto booster = game::ShooterUpgradesBooster::asset().Value();
    ASSERT_NE(booster, nullptr);
    booster->ActivateBooster();
    // The same loss without the final true would lead to a result; with it the level goes on, and
    // the booster that a normal end pauses stays active.
    scene->GetArena()->Hided(ArenaResult(false, 0.0f, 0.0f, 0.0f, true));
    EXPECT_TRUE(booster->IsActive());
    // 120 frames, as long as the other tests allow a result to appear, so its absence below is not
    // just a matter of timing.
    StepSeconds(2.0f);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_FALSE(MenuUp());
    EXPECT_TRUE(IsUp(game::UILevel::Template));
}

TEST_F(SceneFlowTest, NoMatchStartIsReportedBeforeTheFirstShotTutorialIsPassed) {
    StartPlaying(false);
    EXPECT_EQ(Outbox("engineanalytics").find("match_start"), std::string::npos);
    EndLevel(true, 10.0f);
    ASSERT_TRUE(StepUntil([&] { return ResultResting(); }, 2.0f));
    Press(Result()->buttonCollectBig.Get());
    // Unlike match_start, this report is expected while the tutorial flag is still unset: it is
    // there right after the result is collected.
    EXPECT_NE(Outbox("engineanalytics").find("tutorial_1_finish"), std::string::npos);
    // Four seconds cover the result's close, the transition and the menu's own slide.
    ASSERT_TRUE(StepUntil([&] { return MenuUp() && game::EventSystemController::IsEnabled(); }, 4.0f));
    // Set while the menu is still open, so the level that starts on its close is the first to
    // begin with the tutorial passed.
    TutorialManager::SetIsShootTutorialPassed(true);
    Press(game::UIPlayerMenu::Template.Instance()->buttonClose.Get());
    ASSERT_TRUE(StepUntil([&] { return !MenuUp(); }, 2.0f));
    EXPECT_NE(Outbox("engineanalytics").find("match_start"), std::string::npos);
}

TEST_F(SceneFlowTest, AfterTheMenuTheRatePromptComesUnlessThePrestigeTutorialCanStart) {
    framework::ReachabilityHandler::Instance().SetNetworkStatus(framework::NetworkStatus::ReachableViaWiFi);
    for (bool prestige : {true, false}) {
        SCOPED_TRACE(prestige ? "the prestige tutorial can start" : "no tutorial waits");
        // Each round gets a fresh world, but stored settings outlive a restart. The level and the
        // tutorial flag are therefore set again in both rounds, the flag explicitly to false in
        // the second.
        Restart();
        engine::GameObject* dialog = engine::GameObject::Create("RateDialog");
        dialog->SetActive(false);
        dialog->AddComponent<StandInDialog>();
        // Placed in the holder as its instance, so the prompt acts on this object and its active
        // flag tells whether it was shown.
        game::RateUs::Dialog.instance = dialog;
        Player::SetLevel(25);
        TutorialManager::SetIsUpgradeAbilityTutorialPassed(prestige);
        // Guards the setup: at level 25 the flag alone must decide whether the tutorial can start,
        // or the two rounds would not differ.
        ASSERT_EQ(TutorialManager::IsPrestigeTutorialCanStart(), prestige);
        game::RateUs::AllowToShow();
        game::ScenePlayer* menu =
            MakeArenaScene() ? game::ArenaResource::Instance()->GetScenePlayer() : nullptr;
        ASSERT_NE(menu, nullptr);
        // Called directly, without opening a menu. With the tutorial possible the dialog stays
        // hidden and the allowance is kept; without it the dialog shows and the allowance is
        // spent.
        menu->OnMenuShowed();
        EXPECT_EQ(dialog->ActiveSelf(), !prestige);
        EXPECT_EQ(game::RateUs::IsAllowShowing(), prestige) << "the first prompt uses the allowance up";
    }
}

}  // namespace
