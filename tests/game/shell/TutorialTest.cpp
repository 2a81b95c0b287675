// The tutorials' record and the first-shot tutorial, on the first scene's manager: what is stored when, what
// a returning player is spared, the merge of a restored record, and the first shot from the lock to the pass.

#include <gtest/gtest.h>

#include <string>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/arena/TapZone.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/startup/LoaderScreen.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::Player;
using game::TutorialManager;

class TutorialTest : public game::testing::ShellFixture {
  protected:
    /// The first scene's manager (with its fade and hint), started.
    TutorialManager* MakeManager() {
        std::shared_ptr<engine::Template> root = engine::Resources::Load<engine::Template>("Game/Game/Main");
        engine::GameObject* object = engine::Object::Instantiate(root.get());
        // The scene's own manager, without the game's root starting the services (and without its splash).
        auto* game = object->GetComponent<game::Game>();
        // The order matters: the root is disabled and its splash removed before the first frame,
        // since that frame would begin the start. The same frame then starts the manager, which
        // Instance returns.
        game->SetEnabled(false);
        if (game->loaderScreen) engine::Object::Destroy(game->loaderScreen->GetGameObject());
        StepFrame();
        return TutorialManager::Instance();
    }
    // Reads the stored text and not the manager's flags, so a test can tell a change held in
    // memory from one that was written. Nothing stored gives an empty text.
    static std::string Stored() { return engine::PlayerPrefs::GetString(TutorialManager::PREFS_KEY); }
};

TEST_F(TutorialTest, ANewPlayersRecordIsWrittenAtTheFirstLevelStartOnly) {
    TutorialManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    // Starting the manager alone writes nothing; the level's Play below does.
    EXPECT_EQ(Stored(), "");
    game::SceneArena* scene = MakeArenaScene();
    ASSERT_NE(scene, nullptr);
    scene->Play(nullptr);
    // The whole text is compared because the names and their order are the stored format. A
    // renamed flag would no longer be found in the records players already have.
    EXPECT_EQ(Stored(),
              "{\"IsShootTutorialStarted\":true,\"IsShootTutorialPassed\":false,"
              "\"IsUpgradeWeaponTutorialPassed\":false,\"IsBuyWeaponTutorialPassed\":false,"
              "\"IsUpgradeAbilityTutorialPassed\":false,\"IsPrestigeTutorialPassed\":false,"
              "\"IsBuySkinTutorialPassed\":false}");
}

TEST_F(TutorialTest, AReturningPlayerWithALostRecordIsSparedTheEarlyTutorials) {
    // The level and the weapon are in place before the manager is made, as it works out the
    // missing flags from them when it starts. No tutorial record is stored, which is how the loss
    // is played.
    Player::SetLevelValue(5);
    Player::BuyWeapon(1);
    MakeManager();
    StepFrame();
    EXPECT_TRUE(TutorialManager::IsShootTutorialStarted());
    EXPECT_TRUE(TutorialManager::IsShootTutorialPassed());
    EXPECT_TRUE(TutorialManager::IsUpgradeWeaponTutorialPassed());
    EXPECT_TRUE(TutorialManager::IsBuyWeaponTutorialPassed());
    EXPECT_FALSE(TutorialManager::IsShootTutorialCanShow());
    EXPECT_FALSE(TutorialManager::IsUpgradeWeaponTutorialCanStart()) << "from level 2 on, never";
}

TEST_F(TutorialTest, ARestoredRecordOnlyAddsFlags) {
    MakeManager();
    TutorialManager::SetIsBuySkinTutorialPassed(true);
    TutorialManager::Data restored;
    restored.IsPrestigeTutorialPassed = true;
    const std::string before = Stored();
    // The merge can set flags but not clear them: the restored record has the skin flag false, and
    // the local true survives.
    TutorialManager::UpdatePrefs(restored);
    EXPECT_TRUE(TutorialManager::IsPrestigeTutorialPassed());
    EXPECT_TRUE(TutorialManager::IsBuySkinTutorialPassed()) << "a flag once set stays";
    EXPECT_EQ(Stored(), before) << "written with the next flag change";
    // A setter writes the complete record, so the merged prestige flag reaches storage together
    // with this unrelated one.
    TutorialManager::SetIsUpgradeAbilityTutorialPassed(true);
    EXPECT_NE(Stored().find("\"IsPrestigeTutorialPassed\":true"), std::string::npos);
}

TEST_F(TutorialTest, TheFirstShotLocksTheFieldThenShowsTheHintAndPassesAtTheFirstLevelUp) {
    TutorialManager* manager = MakeManager();
    game::SceneArena* scene = MakeArenaScene();
    ASSERT_NE(scene, nullptr);
    scene->Play(nullptr);
    EXPECT_TRUE(game::TapZone::isLocked) << "the first second is the tutorial's";
    EXPECT_FALSE(manager->tapImage->ActiveSelf());
    // A tenth past the one-second lock, so the field is open and the hint is showing.
    StepSeconds(1.1f);
    EXPECT_FALSE(game::TapZone::isLocked);
    EXPECT_TRUE(manager->tapImage->ActiveSelf());
    EXPECT_TRUE(manager->fadeImage->ActiveSelf()) << "the screen is dimmed";
    TapField();
    // The hint goes within the tap, while the dimming is given half a second to clear.
    EXPECT_FALSE(manager->tapImage->ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(manager->fadeImage->ActiveSelf()) << "undimmed after the first shot";
    // The shot alone does not pass the tutorial. Only the level gained next does, and the flag is
    // set before UpLevel returns.
    EXPECT_FALSE(TutorialManager::IsShootTutorialPassed());
    Player::UpLevel();
    EXPECT_TRUE(TutorialManager::IsShootTutorialPassed());
}

}  // namespace
