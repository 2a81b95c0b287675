// The game's start: the splash, the services, the first screen chosen by what the player has done, the
// attribution identifier's report 3 seconds in, the splash's fade and the start that stops at a failed
// service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/IInitializableService.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/analytics/Firebase.h"
#include "game/core/arena/TapZone.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/OfflineReward.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UIGDPRBack.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UIPanelUnit.h"
#include "game/shell/startup/LoaderScreen.h"
#include "game/shell/startup/ServiceInitialization.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/ui/Image.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::Game;
using game::TutorialManager;

/// Stands in for the start dialogs of the reward screens: shown and closed like them.
class StartDialog : public game::UIPanelUnit {};

/// A queue service that reports Failed, as a service without its settings does.
class FailingService final : public framework::IInitializableService {
  public:
    // The complete callback is ignored and the error is raised before the call returns, so the
    // queue hears of the failure synchronously and is never told of a completion. An empty onError
    // is allowed for; the log line is written either way.
    void InitializeService(host::IServiceContainer&, CompleteCallback, ErrorCallback onError) override {
        lang::Log::Error("test", "FailingService: no settings");
        if (onError) onError(*this, framework::InitializationStatus::Failed);
    }
};

// The name given here is the one the failure test looks for in the log ("Tests.FailingService
// reported Failed"), so the two must change together.
void DescribeType(lang::TypeBuilder<FailingService>& t) {
    t.Named("Tests.FailingService")
        .Interface<framework::IInitializableService>()
        .Attribute(framework::InitQueueServiceAttribute::Key, framework::InitQueueServiceAttribute(2));
}

class StartupTest : public game::testing::ShellFixture {
  protected:
    /// Makes stand-ins of the two start dialogs; `shown` lists them as they open.
    void StandInDialogs() {
        for (auto* holder : {&Game::DailyGiftDialog, &Game::OfflineRewardDialog}) {
            engine::GameObject* object =
                engine::GameObject::Create(holder == &Game::DailyGiftDialog ? "Gift" : "Offline");
            // Inactive from the beginning, so that Up is false until the start itself opens the
            // dialog.
            object->SetActive(false);
            object->AddComponent<StartDialog>();
            holder->instance = object;
        }
    }
    // An empty holder counts as not up, so this can be asked whether or not the dialog was ever
    // made.
    static bool Up(game::ResourceInstance<game::Unit<game::UnitResult>>& holder) {
        engine::GameObject* object = holder.instance.Get();
        return object && object->ActiveSelf();
    }
    // There is no null check: StandInDialogs must have run, because the lookup is for the
    // StartDialog component that it adds. Hiding with a default result is what lets the start go
    // on to its next step.
    static void Close(game::ResourceInstance<game::Unit<game::UnitResult>>& holder) {
        holder.instance->GetComponent<StartDialog>()->Hide(game::UnitResult());
    }
    static bool ArenaPlays() { return IsUp(game::UILevel::Template); }
};

// The fields up to bank are the player's past, and the three bools after it are the screens
// expected. The rows below fill them by position, so a field added in the middle shifts the values
// of every row.
struct FirstScreenCase {
    const char* name;
    bool storySeen;
    bool tutorialPassed;
    bool giftToday;  ///< the gift was taken today, so none is due
    float bank;
    bool story, gift, offline;
};

class FirstScreenTest : public StartupTest, public ::testing::WithParamInterface<FirstScreenCase> {};

// The player's whole past is stored before the application starts, because the start picks its
// first screen from the stored values.
TEST_P(FirstScreenTest, TheFirstScreenFollowsWhatThePlayerHasDone) {
    const FirstScreenCase& c = GetParam();
    framework::CustomPlayerPrefs::SetBool(game::Story::WAS_STORY_SHOWED, c.storySeen);
    TutorialManager::Data tutorial;
    // Both flags get the same value, so a row has the shooting tutorial either untouched or
    // passed, and never started but unfinished.
    tutorial.IsShootTutorialStarted = tutorial.IsShootTutorialPassed = c.tutorialPassed;
    framework::CustomPlayerPrefs::SetObjectValue(TutorialManager::PREFS_KEY, tutorial);
    // Storing the present date marks today's gift as taken. Rows without it store no date, which
    // leaves a gift due once the story and the tutorial are behind the player.
    if (c.giftToday) game::DailyGifts::SetLastDateGet(lang::DateTime::Now());
    game::OfflineReward::SetOfflineCoinsBank(c.bank);
    StandInDialogs();

    ASSERT_NE(StartApplication(), nullptr);
    StepFrame();
    EXPECT_EQ(IsUp(game::Story::Template), c.story);
    EXPECT_EQ(Up(Game::DailyGiftDialog), c.gift);
    // The level waits for the gift; the offline reward opens over the running level.
    EXPECT_EQ(ArenaPlays(), !c.story && !c.gift);
    // Traced for GiftDueBankAboveOne: the gift is up and the level is not. After Close and one
    // frame the level runs, and the bank of 1.5 then opens the offline reward.
    if (c.gift) {
        EXPECT_FALSE(Up(Game::OfflineRewardDialog)) << "the offline reward comes after the gift";
        Close(Game::DailyGiftDialog);
        StepFrame();
        EXPECT_TRUE(ArenaPlays());
    }
    // This stands outside the gift branch to serve every row: after the gift has closed where
    // there was one, directly after the start elsewhere. A bank of exactly 1.0 opens nothing and
    // 1.5 does, so the limit itself is excluded.
    EXPECT_EQ(Up(Game::OfflineRewardDialog), c.offline);
    if (c.offline) {
        EXPECT_TRUE(game::TapZone::isLocked) << "the field is locked while the offline reward shows";
        Close(Game::OfflineRewardDialog);
        // No frame is stepped after Close, so the field has to be unlocked within the hide itself.
        EXPECT_FALSE(game::TapZone::isLocked);
    }
}

// The first two rows hold a bank of 100 and still expect no offline reward: an unseen story or an
// unpassed tutorial outweighs any bank. The row names become part of the test names, where gtest
// accepts no spaces.
INSTANTIATE_TEST_SUITE_P(
    Starts, FirstScreenTest,
    ::testing::Values(FirstScreenCase{"FirstStart", false, false, false, 100.0f, true, false, false},
                      FirstScreenCase{"TutorialNotPassed", true, false, false, 100.0f, false, false, false},
                      FirstScreenCase{"GiftDueBankOfExactlyOne", true, true, false, 1.0f, false, true, false},
                      FirstScreenCase{"GiftDueBankAboveOne", true, true, false, 1.5f, false, true, true},
                      FirstScreenCase{"NothingDue", true, true, true, 0.0f, false, false, false}),
    [](const ::testing::TestParamInfo<FirstScreenCase>& info) { return std::string(info.param.name); });

// The two steps bracket the moment: 2.9 s is just short of three seconds, and 2.9 + 0.2 = 3.1 s is
// just past it.
TEST_F(StartupTest, TheAttributionIdentifierIsReportedThreeSecondsAfterTheStart) {
    ASSERT_NE(StartApplication(), nullptr);
    StepSeconds(2.9f);
    EXPECT_FALSE(game::Firebase::IsAppsflyerIdSended());
    StepSeconds(0.2f);
    EXPECT_TRUE(game::Firebase::IsAppsflyerIdSended());
}

TEST_F(StartupTest, TheSplashCoversTheStartAndGoesOnlyAfterItsFade) {
    // StartRoot hands back the root while the services are still starting, which leaves time to
    // look at the splash before StepUntilStarted carries the start to its end.
    Game* game = StartRoot();
    ASSERT_NE(game, nullptr);
    // The reference turns false when the splash is destroyed. A plain pointer could not be asked
    // that afterwards.
    engine::Ref<game::LoaderScreen> loader = game->loaderScreen;
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->backImage->GetGameObject()->ActiveSelf()) << "the black back covers the screen";
    ASSERT_TRUE(StepUntilStarted(*game));
    EXPECT_TRUE(loader) << "the first screen is up while the splash fades";
    EXPECT_TRUE(loader->IsFading());
    // Half a fade keeps the splash alive; the full duration after it makes one and a half, which
    // is past the end whatever the frame rounding.
    StepSeconds(loader->fadeDuration * 0.5f);
    EXPECT_TRUE(loader);
    StepSeconds(loader->fadeDuration);
    EXPECT_FALSE(loader) << "destroyed once the fade has ended";
}

TEST_F(StartupTest, AZeroFadeDestroysTheSplashWithinTheStart) {
    Game* game = StartRoot();
    ASSERT_NE(game, nullptr);
    engine::Ref<game::LoaderScreen> loader = game->loaderScreen;
    ASSERT_TRUE(loader);
    // Set before the start is stepped to its end, because the fade begins within the start.
    loader->fadeDuration = 0.0f;
    ASSERT_TRUE(StepUntilStarted(*game));
    StepFrame();  // destroys are deferred to the frame's end
    EXPECT_FALSE(loader);
}

TEST_F(StartupTest, AFailedServiceStopsTheStartWithTheSplashUpAndSaysWhich) {
    // The type is registered and bound before StartRoot, so that the service is already in the
    // queue when the root begins to work through it.
    lang::TypeRegistry::Register<FailingService>();
    auto configuration = framework::InitializationQueueConfiguration::Instance();
    configuration->AddBinding(lang::TypeOf<FailingService>(), {}, {});
    // The capture opens before the root exists, so no message of the start can slip by ahead of
    // it.
    lang::LogCapture log;
    Game* game = StartRoot();
    ASSERT_NE(game, nullptr);
    // The wait is for the log line, with a limit of 10 s, since the started state that other tests
    // wait for is not reached here.
    ASSERT_TRUE(
        StepUntilAccepting([&] { return log.Contains("Tests.FailingService reported Failed"); }, 10.0f));
    // The extra second tells a start that has stopped from one that is merely slow to go on.
    StepSeconds(1.0f);
    EXPECT_FALSE(game->IsApplicationStarted());
    EXPECT_FALSE(game->GetServiceInitialization().IsCompleted());
    EXPECT_FALSE(IsUp(game::Story::Template));
    ASSERT_TRUE(game->loaderScreen);
    EXPECT_TRUE(game->loaderScreen->backImage->GetGameObject()->ActiveSelf()) << "the splash stays";
    EXPECT_TRUE(log.Contains("Error has occured while initialization: Failed"));
    EXPECT_TRUE(log.Contains("Tests.FailingService reported Failed"));
}

TEST_F(StartupTest, PersonalDataDeletionCoversTheGameForGoodAndPausesTheAudio) {
    Game* game = StartApplication();
    ASSERT_NE(game, nullptr);
    game->OnPersonalDataDeletingDetect();
    EXPECT_TRUE(IsUp(game::UIGDPRBack::Template));
    EXPECT_TRUE(engine::AudioListener::Pause());
    // A second later the cover must still be there: it does not close by itself.
    StepSeconds(1.0f);
    EXPECT_TRUE(IsUp(game::UIGDPRBack::Template));
}

// The clock moves 3600 s between `before` and the call, and the stored time must lie at least 3599
// s later, which leaves a second of slack. A time stored during the start would give a difference
// of zero or less and fail.
TEST_F(StartupTest, TheBackgroundStoresWhenTheApplicationLeftAndCameBack) {
    ASSERT_NE(StartApplication(), nullptr);
    const lang::DateTime before = lang::DateTime::Now();
    Clock().Advance(3600.0);
    Game::TryProposeContent(true);
    EXPECT_GE((Game::LastBackgroundTime() - before).TotalSeconds(), 3599.0);
}

}  // namespace
