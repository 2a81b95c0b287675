#pragma once
// The game's six small tutorials: which were started or passed, kept as one record under "tutorials_prefs"
// (compact JSON, the flags in their order) and written whole at every flag change without forcing a save.
// It runs the first-shot tutorial itself: at the first level start it locks the tap zone, after a second it
// dims the screen and shows the tap hint, and the first press (which also fires) lifts both; the first
// level-up after it passes it. The menu panels run the other tutorials, set their flags here and use the
// dimming and the tap-to-start signal; they ask the start conditions below.
//
// At start it repairs a lost record from the player's progress: more than one weapon owned passes the
// buy-weapon tutorial, a level above 1 the first-shot and upgrade-weapon ones. Flags only go from false to
// true; a record restored from the cloud is merged flag by flag (OR) and written at once.
//
// A scene component that exists once (SingletonComponent); the game's first scene carries it with its fade
// and hint, else one without them is made on first use. The flags and conditions are static and read the
// instance's record; before an instance exists and after it has gone they read a record of their own.
// Main thread.

#include <string>

#include "framework/services/SingletonComponent.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class TutorialManager final : public framework::SingletonComponent<TutorialManager> {
  public:
    static constexpr const char* PREFS_KEY = "tutorials_prefs";

    /// The saved record; its JSON keys are the field names, in this order. A missing key reads false.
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
    /// A menu tutorial ended: the main menu shows its tap-to-start hint.
    static lang::Event<> OnNeedTapToStart;
    /// A canvas with the tutorial's fade and hint, "Game/Game/Tutorial/TutorialManager", for a first scene
    /// that has no manager of its own.
    static ResourceInstance<TutorialManager> Template;

    // ---- Scene values
    /// Full-screen image with a TweenImageColor; inactive when not in use.
    engine::Ref<engine::GameObject> fadeImage;
    /// The first-shot tutorial's tap hint.
    engine::Ref<engine::GameObject> tapImage;
    /// Seconds the shooter stays locked at the first-shot tutorial's level start.
    float shootTutorialDelay = 1.0f;

    // ---- The flags: reading gives the flag, writing sets it and stores the whole record (no forced save).
    // They read the instance's record (made on first use when there is none).
    static bool IsShootTutorialStarted() { return Current().IsShootTutorialStarted; }
    static void SetIsShootTutorialStarted(bool value) { Set(&Data::IsShootTutorialStarted, value); }
    static bool IsShootTutorialPassed() { return Current().IsShootTutorialPassed; }
    static void SetIsShootTutorialPassed(bool value) { Set(&Data::IsShootTutorialPassed, value); }
    static bool IsUpgradeWeaponTutorialPassed() { return Current().IsUpgradeWeaponTutorialPassed; }
    static void SetIsUpgradeWeaponTutorialPassed(bool value) {
        Set(&Data::IsUpgradeWeaponTutorialPassed, value);
    }
    static bool IsBuyWeaponTutorialPassed() { return Current().IsBuyWeaponTutorialPassed; }
    static void SetIsBuyWeaponTutorialPassed(bool value) { Set(&Data::IsBuyWeaponTutorialPassed, value); }
    static bool IsUpgradeAbilityTutorialPassed() { return Current().IsUpgradeAbilityTutorialPassed; }
    static void SetIsUpgradeAbilityTutorialPassed(bool value) {
        Set(&Data::IsUpgradeAbilityTutorialPassed, value);
    }
    static bool IsPrestigeTutorialPassed() { return Current().IsPrestigeTutorialPassed; }
    static void SetIsPrestigeTutorialPassed(bool value) { Set(&Data::IsPrestigeTutorialPassed, value); }
    static bool IsBuySkinTutorialPassed() { return Current().IsBuySkinTutorialPassed; }
    static void SetIsBuySkinTutorialPassed(bool value) { Set(&Data::IsBuySkinTutorialPassed, value); }

    // ---- Start conditions, read afresh each time.
    /// Not passed, and the player is on the first level.
    static bool IsShootTutorialCanShow();
    /// Not passed, the first shot passed, and the player below level 2.
    static bool IsUpgradeWeaponTutorialCanStart();
    /// Not passed, the weapon upgrade passed, exactly one weapon owned and coins for weapon 1.
    static bool IsBuyTutorialCanStart();
    /// Not passed, a weapon bought, and coins for the next bonus-coins level.
    static bool IsUpgradeAbilityTutorialCanStart();
    /// Not passed, the skill upgrade passed, and a prestige reset allowed.
    static bool IsPrestigeTutorialCanStart();

    /// Dims (true) or undims the screen; the fade stays visible after dimming and hides after undimming.
    void SetFade(bool value);
    /// Raises OnNeedTapToStart.
    static void ShowTapToStart();
    /// The current record (the cloud-progress record takes it).
    static Data GetPrefs() { return Current(); }
    /// Merges a restored record: each flag becomes current OR restored; the record is written at once.
    static void UpdatePrefs(const Data& restored);

    /// The instance's record as it stands.
    const Data& Record() const { return data_; }

  protected:
    void OnCreate() override;
    void OnRemove() override;
    void Start() override;

  private:
    static Data& Current();
    static void Set(bool Data::*flag, bool value);
    static void Write(const Data& data);
    void OnStartLevel();
    engine::Routine ShootTutorial();
    void OnTap();
    void OnLevelUp();

    Data data_;
    lang::Subscription startLevel_;
    lang::Subscription tap_;
    lang::Subscription levelUp_;
};

/// "Game.TutorialManager": fadeImage, tapImage, shootTutorialDelay; "Game.TutorialManager+Data" (its seven
/// flags).
void DescribeType(lang::TypeBuilder<TutorialManager>& t);
void DescribeType(lang::TypeBuilder<TutorialManager::Data>& t);

/// Registers the tutorial's types and the reset of its process-wide state (framework::StaticState).
void RegisterTutorialTypes();

}  // namespace game
