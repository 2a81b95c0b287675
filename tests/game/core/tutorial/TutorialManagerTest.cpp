// The tutorial manager: its saved record (written whole at each change, repaired at start from the
// player's progress, merged from the cloud), the start conditions and the first-shot tutorial with its
// shooter lock, fade and hint.

#include <gtest/gtest.h>

#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/arena/TapZone.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "legacy_ui/Registration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/GameFixture.h"

namespace {

using framework::CustomPlayerPrefs;
using game::Player;
using game::TutorialManager;

class TutorialManagerTest : public game::testing::ShippedDataTest {
  protected:
    TutorialManagerTest() {
        sdk::RegisterTypes();
        legacy_ui::RegisterTypes();
        game::RegisterArenaTypes();
        game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
        game::ABTest::SetIsAbTestsInitialized(true);
        // The arena's tap zone follows the tutorial's shooter lock.
        engine::GameObject::Create("TapZone")->AddComponent<game::TapZone>();
        game::TapZone::isLocked = false;
        locks_ = TutorialManager::OnLockShooter.Subscribe(
            lang::Delegate<void(bool)>([this](bool locked) { locks.push_back(locked); }));
    }
    /// The first scene's tutorial, started.
    TutorialManager* Start() {
        TutorialManager* tutorial = TutorialManager::Template.Instance();
        EXPECT_NE(tutorial, nullptr);
        StepFrame();
        return tutorial;
    }
    static std::string Stored() { return CustomPlayerPrefs::GetString(TutorialManager::PREFS_KEY); }
    static bool Visible(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }

    std::vector<bool> locks;
    game::testing::BuiltinEvents events;
    lang::Subscription locks_;
};

// A fresh install writes nothing until the first level starts; then the record holds the seven flags in
// order, only the start set. The start locks the shooter for a second, then the fade and hint show and the
// zone is free; the first press lifts them, the first level-up passes the tutorial.
TEST_F(TutorialManagerTest, TheFirstShotTutorialFromTheFirstLevelStartToTheFirstLevelUp) {
    TutorialManager* tutorial = Start();
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(TutorialManager::PREFS_KEY));
    EXPECT_TRUE(TutorialManager::IsShootTutorialCanShow());

    game::Arena::OnStartLevel.Raise();
    EXPECT_EQ(
        Stored(),
        R"({"IsShootTutorialStarted":true,"IsShootTutorialPassed":false,"IsUpgradeWeaponTutorialPassed":false,)"
        R"("IsBuyWeaponTutorialPassed":false,"IsUpgradeAbilityTutorialPassed":false,"IsPrestigeTutorialPassed":false,)"
        R"("IsBuySkinTutorialPassed":false})");
    EXPECT_EQ(events.Count("tutorial_1_start"), 1u);
    EXPECT_EQ(locks, std::vector<bool>{true});
    EXPECT_TRUE(game::TapZone::isLocked);
    game::Arena::OnStartLevel.Raise();  // a later level start is not heard
    EXPECT_EQ(locks.size(), 1u);

    StepFrames(58);
    EXPECT_FALSE(Visible(tutorial->tapImage));
    StepFrames(4);
    EXPECT_TRUE(Visible(tutorial->tapImage));
    ASSERT_NE(tutorial->fadeImage.Get(), nullptr);
    engine::GameObject* fade = tutorial->fadeImage.Get();
    EXPECT_TRUE(fade->ActiveSelf());
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(game::TapZone::isLocked);
    StepFrames(30);
    EXPECT_GT(fade->GetComponent<engine::Image>()->GetColor().a, 0.4f) << "dimmed, and left so";
    EXPECT_TRUE(fade->ActiveSelf());

    game::TapZone::OnTap.Raise();
    EXPECT_FALSE(Visible(tutorial->tapImage));
    EXPECT_TRUE(fade->ActiveSelf()) << "the fade goes out first";
    StepFrames(30);
    EXPECT_FALSE(fade->ActiveSelf());
    game::TapZone::OnTap.Raise();  // later presses change nothing
    EXPECT_FALSE(fade->ActiveSelf());

    EXPECT_FALSE(TutorialManager::IsShootTutorialPassed());
    Player::UpLevel();
    EXPECT_TRUE(TutorialManager::IsShootTutorialPassed());
    EXPECT_NE(Stored().find(R"("IsShootTutorialPassed":true)"), std::string::npos);
}

// An interrupted tutorial (started, never passed) runs again while the player is on the first level, without
// a second start event.
TEST_F(TutorialManagerTest, AnInterruptedTutorialRunsAgainWithoutASecondStartEvent) {
    TutorialManager::Data started;
    started.IsShootTutorialStarted = true;
    CustomPlayerPrefs::SetObjectValue(TutorialManager::PREFS_KEY, started);
    Start();
    game::Arena::OnStartLevel.Raise();
    EXPECT_EQ(locks, std::vector<bool>{true});
    EXPECT_EQ(events.Count("tutorial_1_start"), 0u);
}

// A lost record with the player at level 5 and two weapons: the first-shot, upgrade-weapon and buy-weapon
// tutorials are passed at start and none of them runs.
TEST_F(TutorialManagerTest, ALostRecordIsRepairedFromTheProgressAtStart) {
    Player::SetLevelValue(5);
    Player::BuyWeapon(1);
    CustomPlayerPrefs::DeleteKey(TutorialManager::PREFS_KEY);
    Start();
    TutorialManager::Data data = TutorialManager::GetPrefs();
    EXPECT_TRUE(data.IsShootTutorialStarted);
    EXPECT_TRUE(data.IsShootTutorialPassed);
    EXPECT_TRUE(data.IsUpgradeWeaponTutorialPassed);
    EXPECT_TRUE(data.IsBuyWeaponTutorialPassed);
    EXPECT_FALSE(data.IsUpgradeAbilityTutorialPassed);
    EXPECT_EQ(CustomPlayerPrefs::GetObjectValue<TutorialManager::Data>(TutorialManager::PREFS_KEY)
                  .IsShootTutorialPassed,
              true);
    game::Arena::OnStartLevel.Raise();
    EXPECT_TRUE(locks.empty());
}

// The cloud's record is merged flag by flag (a flag once true stays true) and written at once.
TEST_F(TutorialManagerTest, ARestoredRecordIsMergedByOrAndWrittenAtOnce) {
    Start();
    TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
    TutorialManager::Data restored;
    restored.IsShootTutorialPassed = true;
    restored.IsPrestigeTutorialPassed = true;
    TutorialManager::UpdatePrefs(restored);
    auto stored = CustomPlayerPrefs::GetObjectValue<TutorialManager::Data>(TutorialManager::PREFS_KEY);
    for (const TutorialManager::Data& data : {TutorialManager::GetPrefs(), stored}) {
        EXPECT_TRUE(data.IsShootTutorialPassed);
        EXPECT_TRUE(data.IsUpgradeWeaponTutorialPassed) << "kept although the cloud had it false";
        EXPECT_TRUE(data.IsPrestigeTutorialPassed);
        EXPECT_FALSE(data.IsBuySkinTutorialPassed);
    }
}

TEST_F(TutorialManagerTest, StartConditionsAreReadFromTheRecordAndThePlayer) {
    Start();
    EXPECT_FALSE(TutorialManager::IsUpgradeWeaponTutorialCanStart()) << "the first shot is not passed";
    TutorialManager::SetIsShootTutorialPassed(true);
    EXPECT_FALSE(TutorialManager::IsShootTutorialCanShow());
    EXPECT_TRUE(TutorialManager::IsUpgradeWeaponTutorialCanStart());
    Player::SetLevelValue(2);
    EXPECT_FALSE(TutorialManager::IsUpgradeWeaponTutorialCanStart()) << "level 2 is too late, run or not";

    TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
    const float price = game::Arsenal::GetWeaponPrice(1);
    ASSERT_GT(price, 0.0f);
    Player::SetCoins(price - 1.0f);
    EXPECT_FALSE(TutorialManager::IsBuyTutorialCanStart());
    Player::SetCoins(price);
    EXPECT_TRUE(TutorialManager::IsBuyTutorialCanStart()) << "equal coins are enough";
    Player::BuyWeapon(1);
    EXPECT_TRUE(TutorialManager::IsBuyWeaponTutorialPassed()) << "buying a weapon passes its tutorial";
    EXPECT_FALSE(TutorialManager::IsBuyTutorialCanStart());
    EXPECT_FALSE(TutorialManager::IsPrestigeTutorialCanStart()) << "the skill upgrade is not passed";

    int taps = 0;
    lang::Subscription tap =
        TutorialManager::OnNeedTapToStart.Subscribe(lang::Delegate<void()>([&] { ++taps; }));
    TutorialManager::ShowTapToStart();
    EXPECT_EQ(taps, 1);
}

// The menu panels dim and undim through the fade: dimmed it stays shown at its end colour; undimming shows
// it, tweens it back to its start colour and hides it, even when it was already hidden.
TEST_F(TutorialManagerTest, TheFadeStaysAfterDimmingAndGoesAfterUndimming) {
    TutorialManager* tutorial = Start();
    ASSERT_NE(tutorial->fadeImage.Get(), nullptr);
    engine::GameObject* fade = tutorial->fadeImage.Get();
    auto alpha = [fade] { return fade->GetComponent<engine::Image>()->GetColor().a; };
    ASSERT_FALSE(fade->ActiveSelf());

    tutorial->SetFade(true);
    EXPECT_TRUE(fade->ActiveSelf());
    StepFrames(60);
    EXPECT_TRUE(fade->ActiveSelf());
    const float dimmed = alpha();
    EXPECT_GT(dimmed, 0.4f);

    tutorial->SetFade(false);
    EXPECT_TRUE(fade->ActiveSelf()) << "shown while it goes out";
    StepFrames(60);
    EXPECT_FALSE(fade->ActiveSelf());
    EXPECT_LT(alpha(), dimmed);

    tutorial->SetFade(false);
    EXPECT_TRUE(fade->ActiveSelf()) << "an undim of a hidden fade still shows it";
    StepFrames(60);
    EXPECT_FALSE(fade->ActiveSelf());
    EXPECT_LT(alpha(), 0.05f) << "back at its start colour";
}

TEST_F(TutorialManagerTest, AnUnreadableRecordStartsFresh) {
    CustomPlayerPrefs::SetString(TutorialManager::PREFS_KEY, "{not json");
    lang::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("The tutorial record cannot be read"));
    EXPECT_FALSE(TutorialManager::IsShootTutorialStarted());
    EXPECT_TRUE(TutorialManager::IsShootTutorialCanShow());
}

}  // namespace
