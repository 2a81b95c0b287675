#pragma once
// The six small tutorials' record and the first-shot tutorial. The record (TutorialManager::Data, seven
// flags that only ever go from false to true) lives under "tutorials_prefs" as one compact JSON object and
// travels in the cloud-progress record. The manager runs the first-shot tutorial itself: at the first level
// start of a new player it locks the shooter for a second, dims the screen and shows a tap hint; the first
// press lifts the hint, and the first level-up after it passes the tutorial. The menu panels run the menu
// tutorials and report their end through the flags; the start conditions here tell them when one may start.
//
// One instance: the first scene carries it with its fade and hint (a SingletonComponent; without the scene's
// one, Instance makes a bare one with no pictures). The flags and conditions are static and read the
// instance's record. Main thread.

#include <functional>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
}

namespace game {

class TweenImageColor;

class TutorialManager final : public framework::SingletonComponent<TutorialManager> {
  public:
    static constexpr const char* PREFS_KEY = "tutorials_prefs";

    /// The saved record; a key missing from the stored JSON reads as false.
    struct Data {
        bool IsShootTutorialStarted = false;
        bool IsShootTutorialPassed = false;
        bool IsUpgradeWeaponTutorialPassed = false;
        bool IsBuyWeaponTutorialPassed = false;
        bool IsUpgradeAbilityTutorialPassed = false;
        bool IsPrestigeTutorialPassed = false;
        bool IsBuySkinTutorialPassed = false;
    };

    /// Raised true when the first-shot tutorial begins and false when its hint shows (the tap zone follows).
    static lang::Event<bool> OnLockShooter;
    /// A menu tutorial ended: the menu shows its tap-to-start hint.
    static lang::Event<> OnNeedTapToStart;

    // ---- Scene values
    /// Full-screen image with a TweenImageColor; inactive when not in use.
    engine::Ref<engine::GameObject> fadeImage;
    /// The first-shot tutorial's tap hint.
    engine::Ref<engine::GameObject> tapImage;
    /// Seconds the shooter stays locked at the first-shot tutorial's level start.
    float shootTutorialDelay = 1.0f;

    // ---- The flags: reading gives the flag, writing sets it and stores the whole record (no forced save)
    static bool IsShootTutorialStarted();
    static void SetIsShootTutorialStarted(bool value);
    static bool IsShootTutorialPassed();
    static void SetIsShootTutorialPassed(bool value);
    static bool IsUpgradeWeaponTutorialPassed();
    static void SetIsUpgradeWeaponTutorialPassed(bool value);
    static bool IsBuyWeaponTutorialPassed();
    static void SetIsBuyWeaponTutorialPassed(bool value);
    static bool IsUpgradeAbilityTutorialPassed();
    static void SetIsUpgradeAbilityTutorialPassed(bool value);
    static bool IsPrestigeTutorialPassed();
    static void SetIsPrestigeTutorialPassed(bool value);
    static bool IsBuySkinTutorialPassed();
    static void SetIsBuySkinTutorialPassed(bool value);

    // ---- Start conditions, evaluated on every read
    static bool IsShootTutorialCanShow();
    static bool IsUpgradeWeaponTutorialCanStart();
    static bool IsBuyTutorialCanStart();
    static bool IsUpgradeAbilityTutorialCanStart();
    static bool IsPrestigeTutorialCanStart();

    /// Dims (true) or undims the screen: the fade shows, tweens, and stays visible only when dimmed.
    void SetFade(bool value);
    /// Raises OnNeedTapToStart.
    static void ShowTapToStart();
    /// The current record (the cloud-progress record takes it).
    static Data GetPrefs();
    /// Each flag becomes current OR restored; nothing is written until the next flag change.
    static void UpdatePrefs(const Data& restored);

    /// The instance's record as it stands (tests and the save read it).
    const Data& Record() const { return data_; }

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void Start() override;

  private:
    static Data& Current();
    static void Set(bool Data::*flag, bool value);
    void OnStartLevel();
    engine::Routine ShootTutorial();
    void OnTap();
    void OnLevelUp();
    static void ResetStatics();

    Data data_;
    lang::Subscription startLevel_;
    lang::Subscription tap_;
    lang::Subscription levelUp_;
};

/// "Game.TutorialManager": fadeImage, tapImage, shootTutorialDelay; "Game.TutorialManager+Data".
void DescribeType(lang::TypeBuilder<TutorialManager>& t);
void DescribeType(lang::TypeBuilder<TutorialManager::Data>& t);

}  // namespace game
