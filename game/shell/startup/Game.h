#pragma once
// The root of the whole game: the first scene holds one Game and everything else is made from it. It shows
// the start-up splash, starts the services, and once they are up starts the application (the A/B record,
// the notification times, the analytics session, the sound, cloud progress, the attribution identifier's
// report 3 seconds later, the early loading of the large templates), chooses the first screen (the intro
// story on the first start, the arena at once while the first-shot tutorial is not passed, otherwise the
// daily gift and then the arena with the offline reward over it), and fades the splash out. From then on the
// arena and the menu call each other: a level ends in the menu, the menu's play button starts the next level.
//
// It also pauses the audio while a full-screen advertisement plays, covers the game for good when the
// deletion of the player's personal data is detected, and stores when the application last went to or came
// back from the background. Main thread; the background handler runs on the thread that delivers the event
// (the Java thread on leaving) and only writes one preference there.

#include <functional>
#include <memory>

#include "framework/abstractions/AdModule.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/Unit.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

class LoaderScreen;
class SceneArena;
class ScenePlayer;
class ServiceInitialization;

class Game : public engine::Behaviour {
  public:
    static constexpr const char* LAST_BACKGROUND_TIME = "last_background_time";
    /// Seconds after the application start of the attribution identifier's report (game time).
    static constexpr float AttributionIdDelay = 3.0f;
    /// Seconds between the early loads of the weapons' records.
    static constexpr float WeaponLoadInterval = 0.5f;

    Game();
    ~Game() override;

    engine::Ref<SceneArena> sceneArena;
    engine::Ref<ScenePlayer> scenePlayer;
    engine::Ref<LoaderScreen> loaderScreen;

    /// When the application last went to or came back from the background; now when never stored.
    static lang::DateTime LastBackgroundTime();
    static void SetLastBackgroundTime(lang::DateTime value);

    ServiceInitialization& GetServiceInitialization() { return *serviceInitialization_; }
    /// Raised at the end of StartApplication.
    static lang::Event<>& OnApplicationStarted();
    bool IsApplicationStarted() const { return applicationStarted_; }

    void StartApplication();
    void StartGame();
    /// One arena level; the menu's close callback.
    void PlayArena();
    /// The menu; the arena level's finish callback.
    void ShowScenePlayer();
    void ShowDailyGift(std::function<void()> onHided);
    void ShowOfflineRewardPopUp(std::function<void()> onHided);
    static void TryProposeContent(bool isEnteredBackground);
    void OnPersonalDataDeletingDetect();
    void CustomAdvertisingManagerOnFullScreenAdStarted(framework::AdModule module);
    void CustomAdvertisingManagerOnFullScreenAdFinished(framework::AdModule module);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnServicesInitialized();
    engine::Routine SilentLoadResources();
    /// Shows a start dialog (UIDailyGift, UIOfflineReward); false when there is none, and the start goes on
    /// as if it was closed.
    static bool ShowStartDialog(Unit<UnitResult>* dialog, std::function<void()> onHided);

    std::unique_ptr<ServiceInitialization> serviceInitialization_;
    lang::Subscription loaderHide_;
    lang::Subscription servicesInitialized_;
    lang::SubscriptionSet fullScreen_;
    bool backgroundHooked_ = false;
    bool applicationStarted_ = false;
};

/// "Game.Game": sceneArena, scenePlayer, loaderScreen.
void DescribeType(lang::TypeBuilder<Game>& t);

}  // namespace game
