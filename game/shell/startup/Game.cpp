/*
 * Carries the game from the first frame into a loop of arena and menu. Awake puts up the splash,
 * Start runs the service queue, and the queue's completion event leads through StartApplication to
 * StartGame, which picks the first screen. From then on control moves by callbacks: each screen is
 * given a closure that opens the next, and PlayArena and ShowScenePlayer hand over to each other.
 * Subscriptions held in members end in OnDestroy, while the background hook is a static function
 * that needs no instance.
 */
#include "game/shell/startup/Game.h"

#include <string>

#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "framework/android/QroActivity.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/analytics/Firebase.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/analytics/Sessions.h"
#include "game/core/arena/TapZone.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/Notification.h"
#include "game/core/rewards/OfflineReward.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/cloud/CloudProgress.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/scenes/ScenePlayer.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UIGDPRBack.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "game/shell/social/SocialController.h"
#include "game/shell/startup/LoaderScreen.h"
#include "game/shell/startup/ServiceInitialization.h"
#include "game/shell/store/IAPs.h"
#include "host/events/EventDispatcher.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"

namespace game {

ResourceInstance<Unit<UnitResult>> Game::DailyGiftDialog{"Game/GUI/DialogDailyGift"};
ResourceInstance<Unit<UnitResult>> Game::OfflineRewardDialog{"Game/GUI/DialogOfflineReward"};

// The event is a function-local static, built on the first call, so it exists whatever the order
// in which static objects of different source files are constructed.
lang::Event<>& Game::OnApplicationStarted() {
    static lang::Event<> event;
    return event;
}

Game::Game() : serviceInitialization_(std::make_unique<ServiceInitialization>()) {}

// Defined here because the header only forward-declares ServiceInitialization, and unique_ptr
// needs the complete type to delete it.
Game::~Game() = default;

lang::DateTime Game::LastBackgroundTime() {
    return framework::CustomPlayerPrefs::GetDateTime(LAST_BACKGROUND_TIME, lang::DateTime::Now());
}

void Game::SetLastBackgroundTime(lang::DateTime value) {
    framework::CustomPlayerPrefs::SetDateTime(LAST_BACKGROUND_TIME, value);
}

void Game::Awake() {
    if (LoaderScreen* loader = LoaderScreen::Template.Instance()) {
        loaderScreen = loader;
        loader->Show();
        // The closure keeps a Ref instead of the bare pointer, so it finds null if the loader is
        // already gone when the event comes.
        engine::Ref<LoaderScreen> weak = loader;
        loaderHide_ = loader->OnLoaderHide.Subscribe(lang::Delegate<void()>([weak] {
            if (LoaderScreen* shown = weak.Get()) engine::Object::Destroy(shown->GetGameObject());
        }));
    }
    engine::Time::SetTargetFrameRate(60);
    framework::QroActivity::SetDebugEnable(framework::CustomDebug::Enable());
    engine::Time::SetMultiTouchEnabled(false);
    // The subscription below is not kept in a member and OnDestroy does not end it. The handler
    // therefore goes through a Ref and does nothing once this Game is destroyed.
    engine::Ref<Game> self = this;
    host::EventDispatcher::Subscribe<framework::PrivacyPersonalDataDeletingDetected>(
        [self](const std::shared_ptr<framework::PrivacyPersonalDataDeletingDetected>&) {
            if (Game* game = self.Get()) game->OnPersonalDataDeletingDetect();
        });
}

void Game::Start() {
    // Subscribed before Initialize, so the event is heard even if the queue completes inside that
    // call.
    servicesInitialized_ = serviceInitialization_->OnServicesInitialized.Subscribe(
        lang::Delegate<void()>(this, &Game::OnServicesInitialized));
    serviceInitialization_->Initialize();
}

void Game::OnDestroy() {
    fullScreen_.Clear();
    if (backgroundHooked_)
        framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(
            &Game::TryProposeContent);
    loaderHide_.Reset();
    servicesInitialized_.Reset();
}

void Game::OnServicesInitialized() {
    // The event is needed once; with the subscription dropped, another raise could not start the
    // application again.
    servicesInitialized_.Reset();
    StartApplication();
    AdvertisingStartup::CreateInactivityTimer();
}

void Game::StartApplication() {
    // A new record, separate from the one ServiceInitialization hands to the advertising settings.
    ABTest::SetInGameAbTestData(std::make_shared<InGameAbTestData>());
    ABTest::SetIsAbTestsInitialized(true);
    // ServiceInitialization also calls this during the queue, after the store manager is bound, so
    // here it can be a repeated call.
    IAPs::Initialize();
    Notification::Init();
    fullScreen_.Add(
        CustomAdvertisingManager::OnFullScreenAdStarted().Subscribe(lang::Delegate<void(framework::AdModule)>(
            this, &Game::CustomAdvertisingManagerOnFullScreenAdStarted)));
    fullScreen_.Add(CustomAdvertisingManager::OnFullScreenAdFinished().Subscribe(
        lang::Delegate<void(framework::AdModule)>(this,
                                                  &Game::CustomAdvertisingManagerOnFullScreenAdFinished)));
    // The flag keeps the handler from being added twice and tells OnDestroy whether there is one
    // to remove.
    if (!backgroundHooked_) {
        backgroundHooked_ = true;
        framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(&Game::TryProposeContent);
    }
    GameAnalytics::Initialize();
    Sessions::IncrementSession();
    SocialController::Initialize();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->RefreshSound();
        audio->RefreshMusic();
    }
    CloudProgress::Initialize();
    framework::Scheduler::Instance()->CallMethodWithDelay(
        this, lang::Delegate<void()>([] { Firebase::TrySendAppsflyerIDEvent(); }), AttributionIdDelay, false);
    StartCoroutine(SilentLoadResources());
    // Set before the first screen is made, so code run by StartGame already sees the application
    // as started.
    applicationStarted_ = true;
    StartGame();
    // Hidden only after StartGame, so the first screen is already being set up under the splash as
    // it fades. With a fade time above zero, the event below is raised while the fade is still
    // running.
    if (LoaderScreen* loader = loaderScreen.Get()) loader->Hide();
    OnApplicationStarted().Raise();
}

// Tests the cases in order, the first match winning. A start that shows the story goes straight to
// the arena afterwards, with neither daily gift nor offline reward; if the story cannot be made,
// the tutorial check decides as on later starts.
void Game::StartGame() {
    if (!Story::WasStoryShowed()) {
        if (Story* story = Story::Template.Instance()) {
            story->Show([this](const UnitResult&) { PlayArena(); });
            if (AudioManager* audio = AudioManager::Instance()) audio->NormalizeAudio();
            return;
        }
        framework::CustomDebug::LogError(
            "The intro story 'Game/Game/Story' could not be made; the game goes on");
    }
    if (!TutorialManager::IsShootTutorialPassed()) {
        PlayArena();
        return;
    }
    // The arena comes first in the closure so that the offline reward lies over it; the cloud
    // restore prompt waits until that reward is closed or found not to be due.
    ShowDailyGift([this] {
        PlayArena();
        ShowOfflineRewardPopUp([] { CloudProgress::TryShowRestoreProgress(); });
    });
}

bool Game::ShowStartDialog(ResourceInstance<Unit<UnitResult>>& holder, std::function<void()> onHided) {
    Unit<UnitResult>* dialog = holder.Instance();
    if (!dialog) return false;
    dialog->Show(
        [onHided](const UnitResult&) {
            if (onHided) onHided();
        },
        nullptr);
    return true;
}

void Game::ShowDailyGift(std::function<void()> onHided) {
    // The callback runs once on either path: when the dialog closes, or at once if no gift is due
    // or the dialog cannot be made. The dialog is not created at all without a gift.
    if (DailyGifts::IsGiftAvailable() && ShowStartDialog(DailyGiftDialog, onHided)) return;
    if (onHided) onHided();
}

void Game::ShowOfflineRewardPopUp(std::function<void()> onHided) {
    AdvertisingHelper::ShowBanner();
    // The bank must exceed one coin: 1.0 shows nothing, 1.5 shows the dialog.
    if (OfflineReward::OfflineCoinsBank() > 1.0f) {
        // Locked before the dialog appears, because the arena is already running beneath it. Both
        // ways out release the lock: the dialog's close callback and the failure branch below.
        TapZone::isLocked = true;
        if (ShowStartDialog(OfflineRewardDialog, [onHided] {
                TapZone::isLocked = false;
                if (onHided) onHided();
            }))
            return;
        TapZone::isLocked = false;
    }
    if (onHided) onHided();
}

void Game::PlayArena() {
    UIPlayerMenu::Template.Instantiate();
    SelectorLevels::GetLevels().TryLoadOutOfRangeLevel();
    ArenaResource* resource = ArenaResource::Instance();
    if (!resource) {
        framework::CustomDebug::LogError("The arena resource 'Game/Game/Arena' could not be made");
        return;
    }
    // Both references are taken again for each level, and ShowScenePlayer later relies on the menu
    // reference set here.
    sceneArena = resource->GetSceneArena();
    scenePlayer = resource->GetScenePlayer();
    AdvertisingHelper::ShowBanner();
    if (SceneArena* arena = sceneArena.Get()) arena->Play([this] { ShowScenePlayer(); });
}

void Game::ShowScenePlayer() {
    ABTest::SendTestRemote();
    // Without a menu the next level starts straight away, which keeps the loop going.
    if (ScenePlayer* menu = scenePlayer.Get())
        menu->Show([this] { PlayArena(); });
    else
        PlayArena();
}

// The argument is ignored, so leaving and returning both write the time. After a return the stored
// value is the moment of the return, not of the departure.
void Game::TryProposeContent(bool) {
    SetLastBackgroundTime(lang::DateTime::Now());
}

void Game::OnPersonalDataDeletingDetect() {
    AdvertisingHelper::HideBanner();
    if (UIGDPRBack* panel = UIGDPRBack::Template.Instance()) panel->Show(nullptr, nullptr);
    engine::AudioListener::SetPause(true);
}

void Game::CustomAdvertisingManagerOnFullScreenAdStarted(framework::AdModule module) {
    engine::AudioListener::SetPause(true);
    // Only an interstitial blocks the cloud prompt; other full-screen modules just pause the
    // sound.
    if (module == framework::AdModule::Interstitial) CloudProgress::IsBlockedByInterstitial = true;
}

void Game::CustomAdvertisingManagerOnFullScreenAdFinished(framework::AdModule module) {
    engine::AudioListener::SetPause(false);
    if (module == framework::AdModule::Interstitial) {
        // The block is lifted before the prompt is tried again; in the opposite order it would
        // still be in force during the attempt.
        CloudProgress::IsBlockedByInterstitial = false;
        CloudProgress::TryShowRestoreProgress();
    }
}

// Requests the three templates at once, then touches one weapon record per wait to spread the work
// over time. With 10 weapons, weapon 0 comes after about 0.5 seconds and weapon 9 after about 5.
engine::Routine Game::SilentLoadResources() {
    ArenaResource::Template().LoadValueAsync();
    UIPlayerMenu::Template.LoadValueAsync();
    UILevel::Template.LoadValueAsync();
    for (int weapon = 0; weapon < Arsenal::Count(); ++weapon) {
        co_await engine::WaitForSeconds(WeaponLoadInterval);
        Arsenal::GetWeaponConfig(weapon);
    }
}

// Registers only the three scene references; the flags and subscriptions are run-time state and
// stay out.
void DescribeType(lang::TypeBuilder<Game>& t) {
    t.Named("Game.Game")
        .Base<engine::Behaviour>()
        .Field("sceneArena", &Game::sceneArena)
        .Field("scenePlayer", &Game::scenePlayer)
        .Field("loaderScreen", &Game::loaderScreen);
}

}  // namespace game
