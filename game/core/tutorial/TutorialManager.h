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
// and hint (Template), else one without them is made on first use. Main thread.

#include <string>

#include "framework/services/SingletonComponent.h"
#include "game/core/util/ResourceAsset.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
class Image;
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

    /// Raised true when the first-shot tutorial begins and false when its hint shows (the tap zone locks).
    static lang::Event<bool> OnLockShooter;
    /// The main menu shows its tap-to-start hint.
    static lang::Event<> OnNeedTapToStart;
    /// The tutorial's canvas with its fade and hint, "Game/Game/Tutorial/TutorialManager".
    static ResourceInstance<TutorialManager> Template;

    /// Designer values: a full-screen image with a TweenImageColor, and the first-shot tutorial's hint.
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::GameObject> tapImage;

    // ---- The flags; each setter writes the whole record.
    bool IsShootTutorialStarted() const { return data_.IsShootTutorialStarted; }
    void SetIsShootTutorialStarted(bool value) { Set(&Data::IsShootTutorialStarted, value); }
    bool IsShootTutorialPassed() const { return data_.IsShootTutorialPassed; }
    void SetIsShootTutorialPassed(bool value) { Set(&Data::IsShootTutorialPassed, value); }
    bool IsUpgradeWeaponTutorialPassed() const { return data_.IsUpgradeWeaponTutorialPassed; }
    void SetIsUpgradeWeaponTutorialPassed(bool value) { Set(&Data::IsUpgradeWeaponTutorialPassed, value); }
    bool IsBuyWeaponTutorialPassed() const { return data_.IsBuyWeaponTutorialPassed; }
    void SetIsBuyWeaponTutorialPassed(bool value) { Set(&Data::IsBuyWeaponTutorialPassed, value); }
    bool IsUpgradeAbilityTutorialPassed() const { return data_.IsUpgradeAbilityTutorialPassed; }
    void SetIsUpgradeAbilityTutorialPassed(bool value) { Set(&Data::IsUpgradeAbilityTutorialPassed, value); }
    bool IsPrestigeTutorialPassed() const { return data_.IsPrestigeTutorialPassed; }
    void SetIsPrestigeTutorialPassed(bool value) { Set(&Data::IsPrestigeTutorialPassed, value); }
    bool IsBuySkinTutorialPassed() const { return data_.IsBuySkinTutorialPassed; }
    void SetIsBuySkinTutorialPassed(bool value) { Set(&Data::IsBuySkinTutorialPassed, value); }

    // ---- Start conditions, read afresh each time.
    /// Not passed, and the player is on the first level.
    bool IsShootTutorialCanShow() const;
    /// Not passed, the first shot passed, and the player below level 2.
    bool IsUpgradeWeaponTutorialCanStart() const;
    /// Not passed, the weapon upgrade passed, exactly one weapon owned and coins for weapon 1.
    bool IsBuyTutorialCanStart() const;
    /// Not passed, a weapon bought, and coins for the next bonus-coins level.
    bool IsUpgradeAbilityTutorialCanStart() const;
    /// Not passed, the skill upgrade passed, and a prestige reset allowed.
    bool IsPrestigeTutorialCanStart() const;

    /// Dims (true) or undims the screen; the fade stays visible after dimming and hides after undimming.
    void SetFade(bool value);
    /// Raises OnNeedTapToStart.
    void ShowTapToStart();
    /// The current record.
    Data GetPrefs() const { return data_; }
    /// Merges a restored record: each flag becomes current OR restored; the record is written at once.
    void UpdatePrefs(const Data& restored);

  protected:
    void OnCreate() override;
    void Start() override;

  private:
    void Set(bool Data::*flag, bool value);
    void Write() const;
    void OnStartLevel();
    engine::Routine ShootTutorial();
    void OnTap();
    void OnLevelUp();

    Data data_;
    lang::Subscription startLevel_;
    lang::Subscription tap_;
    lang::Subscription levelUp_;
};

/// "Game.TutorialManager": fadeImage, tapImage; "Game.TutorialManager+Data" (its seven flags).
void DescribeType(lang::TypeBuilder<TutorialManager>& t);
void DescribeType(lang::TypeBuilder<TutorialManager::Data>& t);

/// Registers the tutorial's types and the reset of its process-wide state (framework::StaticState).
void RegisterTutorialTypes();

}  // namespace game
