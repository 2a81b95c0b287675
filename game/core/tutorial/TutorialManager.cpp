/*
 * Keeps the tutorial flags, decides when each tutorial may start and runs the first-shot one as a
 * chain of one-off steps. Start repairs the flags and, if the tutorial is still due, waits for a
 * level start; that step locks the shooter and starts a delayed coroutine, which shows the hint
 * and waits for a tap, and the tap in turn waits for a level-up. Each flag is read and written
 * through Current, so callers need not know whether a manager lives. Start conditions build on
 * earlier flags, so a flag that stays false holds back the tutorials after it.
 */
#include "game/core/tutorial/TutorialManager.h"

#include "framework/localisation/TextLocalizator.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/TapZone.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/profile/Player.h"
#include "game/shell/screens/TweenImageColor.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/TypeRegistry.h"

namespace game {

lang::Event<bool> TutorialManager::OnLockShooter;
lang::Event<> TutorialManager::OnNeedTapToStart;
ResourceInstance<TutorialManager> TutorialManager::Template{"Game/Game/Tutorial/TutorialManager"};

// ============================================================================== the record

namespace {

// What the flags read while no instance lives (before the engine runs, after the singleton ended).
TutorialManager::Data& Detached() {
    // Built on first use, so flags can be read at any point of start-up.
    static TutorialManager::Data data;
    return data;
}

}  // namespace

TutorialManager::Data& TutorialManager::Current() {
    TutorialManager* manager = Instance();
    return manager ? manager->data_ : Detached();
}

void TutorialManager::OnCreate() {
    SingletonComponent::OnCreate();
    try {
        data_ = framework::CustomPlayerPrefs::GetObjectValue<Data>(PREFS_KEY, Data{});
    } catch (const std::exception& e) {
        // The flags are repaired from the progress at start; the rest start again.
        framework::CustomDebug::LogError(
            std::string("The tutorial record cannot be read, a new one is used: ") + e.what());
        // An unreadable record must not stop the manager from being created. This method writes
        // nothing back itself; the new record is stored at the next flag change or merge.
        data_ = Data{};
    }
}

void TutorialManager::OnRemove() {
    // Copied before the singleton ends, so later flag reads still see the last values and not a
    // record of all false.
    Detached() = data_;
    SingletonComponent::OnRemove();
}

// One path for all seven flags, picked by member pointer. The whole record is written even when
// the value does not change.
void TutorialManager::Set(bool Data::*flag, bool value) {
    Data& data = Current();
    data.*flag = value;
    Write(data);
}

void TutorialManager::Write(const Data& data) {
    framework::CustomPlayerPrefs::SetObjectValue(PREFS_KEY, data);
}

void TutorialManager::UpdatePrefs(const Data& restored) {
    Data& data = Current();
    // Progress from either side survives: started here and passed only in the restored record
    // gives both true. A flag added to Data must be added to this list too, or a restore would
    // drop it.
    for (bool Data::*flag :
         {&Data::IsShootTutorialStarted, &Data::IsShootTutorialPassed, &Data::IsUpgradeWeaponTutorialPassed,
          &Data::IsBuyWeaponTutorialPassed, &Data::IsUpgradeAbilityTutorialPassed,
          &Data::IsPrestigeTutorialPassed, &Data::IsBuySkinTutorialPassed})
        data.*flag = data.*flag || restored.*flag;
    // Written now: a merge that waited for the next flag change would be lost if none came.
    Write(data);
}

// ============================================================================== start conditions

bool TutorialManager::IsShootTutorialCanShow() {
    return !IsShootTutorialPassed() && Player::Level() == 0;
}

bool TutorialManager::IsUpgradeWeaponTutorialCanStart() {
    // Covers levels 0 and 1; from level 2 on, Start marks this tutorial as passed, so the two
    // limits meet without a gap.
    return !IsUpgradeWeaponTutorialPassed() && IsShootTutorialPassed() && Player::Level() < 2;
}

bool TutorialManager::IsBuyTutorialCanStart() {
    return !IsBuyWeaponTutorialPassed() && IsUpgradeWeaponTutorialPassed() &&
           Player::GetWeaponsCount() == 1 && Player::Coins() >= Arsenal::GetWeaponPrice(1);
}

bool TutorialManager::IsUpgradeAbilityTutorialCanStart() {
    // The price is looked up with the level already owned, so it is the cost of the next upgrade.
    return !IsUpgradeAbilityTutorialPassed() && IsBuyWeaponTutorialPassed() &&
           Player::Coins() >= PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel());
}

bool TutorialManager::IsPrestigeTutorialCanStart() {
    return !IsPrestigeTutorialPassed() && IsUpgradeAbilityTutorialPassed() && PlayerConfig::IsResetAllow();
}

// ============================================================================== the first shot

void TutorialManager::Start() {
    // The repairs come before the check below, which reads the flags they set. Each setter stores
    // the record, so a player at level 5 with two weapons causes four writes at every start.
    if (Player::GetWeaponsCount() > 1) SetIsBuyWeaponTutorialPassed(true);
    if (Player::Level() > 1) {
        SetIsShootTutorialStarted(true);
        SetIsShootTutorialPassed(true);
        SetIsUpgradeWeaponTutorialPassed(true);
    }
    if (IsShootTutorialCanShow())
        startLevel_ =
            Arena::OnStartLevel.Subscribe(lang::Delegate<void()>(this, &TutorialManager::OnStartLevel));
}

void TutorialManager::OnStartLevel() {
    // Started without passed means the game was left before the first level-up. The tutorial then
    // runs again at level 0, but the analytics event is not sent a second time.
    if (!IsShootTutorialStarted()) {
        GameAnalytics::StartFirstTutorialEvent();
        SetIsShootTutorialStarted(true);
    }
    OnLockShooter.Raise(true);
    StartCoroutine(ShootTutorial());
    // Later level starts in this manager's life do not begin the tutorial again.
    startLevel_.Reset();
}

engine::Routine TutorialManager::ShootTutorial() {
    // The shooter stays locked through this wait. The hint is shown before the lock is lifted, and
    // taps are listened for only afterwards, so a tap during the delay cannot dismiss a hint that
    // is not there yet.
    co_await engine::WaitForSeconds{shootTutorialDelay};
    SetFade(true);
    if (engine::GameObject* hint = tapImage.Get()) hint->SetActive(true);
    OnLockShooter.Raise(false);
    tap_ = TapZone::OnTap.Subscribe(lang::Delegate<void()>(this, &TutorialManager::OnTap));
}

void TutorialManager::OnTap() {
    SetFade(false);
    if (engine::GameObject* hint = tapImage.Get()) hint->SetActive(false);
    // Only the first tap counts. The tutorial is not passed here; that waits for the level-up.
    tap_.Reset();
    levelUp_ = Player::OnLevelUp().Subscribe(lang::Delegate<void()>(this, &TutorialManager::OnLevelUp));
}

void TutorialManager::OnLevelUp() {
    // This subscription is kept after the first level-up, so the check spares a write at each
    // later one.
    if (!IsShootTutorialPassed()) SetIsShootTutorialPassed(true);
}

// ============================================================================== the fade

void TutorialManager::SetFade(bool value) {
    engine::GameObject* object = fadeImage.Get();
    if (!object) return;
    // Activated even for undimming, so that the tween has an active object to run on; the final
    // state is set when it finishes.
    object->SetActive(true);
    // The callback may run after the object is gone, so it holds a Ref and checks it again instead
    // of keeping the raw pointer.
    engine::Ref<engine::GameObject> fade(object);
    auto finish = [fade, value] {
        if (engine::GameObject* f = fade.Get()) f->SetActive(value);
    };
    if (TweenImageColor* tween = object->GetComponent<TweenImageColor>())
        tween->Play(finish, value);
    else
        finish();
}

void TutorialManager::ShowTapToStart() {
    OnNeedTapToStart.Raise();
}

// ============================================================================== types

void DescribeType(lang::TypeBuilder<TutorialManager>& t) {
    t.Named("Game.TutorialManager")
        .Base<engine::Behaviour>()
        .Field("fadeImage", &TutorialManager::fadeImage)
        .Field("tapImage", &TutorialManager::tapImage)
        .Field("shootTutorialDelay", &TutorialManager::shootTutorialDelay);
}

void DescribeType(lang::TypeBuilder<TutorialManager::Data>& t) {
    using D = TutorialManager::Data;
    // These names are the keys of the saved JSON; renaming one makes the flag read false in
    // records already stored.
    t.Named("Game.TutorialManager+Data")
        .Field("IsShootTutorialStarted", &D::IsShootTutorialStarted)
        .Field("IsShootTutorialPassed", &D::IsShootTutorialPassed)
        .Field("IsUpgradeWeaponTutorialPassed", &D::IsUpgradeWeaponTutorialPassed)
        .Field("IsBuyWeaponTutorialPassed", &D::IsBuyWeaponTutorialPassed)
        .Field("IsUpgradeAbilityTutorialPassed", &D::IsUpgradeAbilityTutorialPassed)
        .Field("IsPrestigeTutorialPassed", &D::IsPrestigeTutorialPassed)
        .Field("IsBuySkinTutorialPassed", &D::IsBuySkinTutorialPassed);
}

void RegisterTutorialTypes() {
    // The static initialiser runs once, so repeated calls register nothing twice.
    static const bool registered = [] {
        // The templates' texts are localised.
        lang::TypeRegistry::Register<framework::TextLocalizator>();
        lang::TypeRegistry::Register<TutorialManager, TutorialManager::Data>();
        framework::StaticState::Register([] {
            TutorialManager::Template.Reset();
            // OnRemove leaves the last manager's flags in this record; without the reset they
            // would carry over into the next run.
            Detached() = TutorialManager::Data{};
        });
        return true;
    }();
    (void)registered;
}

}  // namespace game
