#include "game/core/tutorial/TutorialManager.h"

#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/TapZone.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/profile/Player.h"
#include "game/shell/screens/TweenImageColor.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Routine.h"

namespace game {

lang::Event<bool> TutorialManager::OnLockShooter;
lang::Event<> TutorialManager::OnNeedTapToStart;

namespace {

// The record the flags read while no instance lives (before the engine runs, after the singleton ended).
TutorialManager::Data& Detached() {
    static TutorialManager::Data data;
    return data;
}

bool g_resetRegistered = false;

}  // namespace

TutorialManager::Data& TutorialManager::Current() {
    if (!g_resetRegistered) {
        g_resetRegistered = true;
        framework::StaticState::Register(&TutorialManager::ResetStatics);
    }
    TutorialManager* manager = Instance();
    return manager ? manager->data_ : Detached();
}

void TutorialManager::ResetStatics() {
    Detached() = Data{};
}

void TutorialManager::Set(bool Data::*flag, bool value) {
    Data& data = Current();
    data.*flag = value;
    framework::CustomPlayerPrefs::SetObjectValue(PREFS_KEY, data);
}

bool TutorialManager::IsShootTutorialStarted() {
    return Current().IsShootTutorialStarted;
}
void TutorialManager::SetIsShootTutorialStarted(bool v) {
    Set(&Data::IsShootTutorialStarted, v);
}
bool TutorialManager::IsShootTutorialPassed() {
    return Current().IsShootTutorialPassed;
}
void TutorialManager::SetIsShootTutorialPassed(bool v) {
    Set(&Data::IsShootTutorialPassed, v);
}
bool TutorialManager::IsUpgradeWeaponTutorialPassed() {
    return Current().IsUpgradeWeaponTutorialPassed;
}
void TutorialManager::SetIsUpgradeWeaponTutorialPassed(bool v) {
    Set(&Data::IsUpgradeWeaponTutorialPassed, v);
}
bool TutorialManager::IsBuyWeaponTutorialPassed() {
    return Current().IsBuyWeaponTutorialPassed;
}
void TutorialManager::SetIsBuyWeaponTutorialPassed(bool v) {
    Set(&Data::IsBuyWeaponTutorialPassed, v);
}
bool TutorialManager::IsUpgradeAbilityTutorialPassed() {
    return Current().IsUpgradeAbilityTutorialPassed;
}
void TutorialManager::SetIsUpgradeAbilityTutorialPassed(bool v) {
    Set(&Data::IsUpgradeAbilityTutorialPassed, v);
}
bool TutorialManager::IsPrestigeTutorialPassed() {
    return Current().IsPrestigeTutorialPassed;
}
void TutorialManager::SetIsPrestigeTutorialPassed(bool v) {
    Set(&Data::IsPrestigeTutorialPassed, v);
}
bool TutorialManager::IsBuySkinTutorialPassed() {
    return Current().IsBuySkinTutorialPassed;
}
void TutorialManager::SetIsBuySkinTutorialPassed(bool v) {
    Set(&Data::IsBuySkinTutorialPassed, v);
}

bool TutorialManager::IsShootTutorialCanShow() {
    return !IsShootTutorialPassed() && Player::Level() == 0;
}

bool TutorialManager::IsUpgradeWeaponTutorialCanStart() {
    return !IsUpgradeWeaponTutorialPassed() && IsShootTutorialPassed() && Player::Level() < 2;
}

bool TutorialManager::IsBuyTutorialCanStart() {
    return !IsBuyWeaponTutorialPassed() && IsUpgradeWeaponTutorialPassed() &&
           Player::GetWeaponsCount() == 1 && Player::Coins() >= Arsenal::GetWeaponPrice(1);
}

bool TutorialManager::IsUpgradeAbilityTutorialCanStart() {
    return !IsUpgradeAbilityTutorialPassed() && IsBuyWeaponTutorialPassed() &&
           Player::Coins() >= PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel());
}

bool TutorialManager::IsPrestigeTutorialCanStart() {
    return !IsPrestigeTutorialPassed() && IsUpgradeAbilityTutorialPassed() && PlayerConfig::IsResetAllow();
}

void TutorialManager::ShowTapToStart() {
    OnNeedTapToStart.Raise();
}

TutorialManager::Data TutorialManager::GetPrefs() {
    return Current();
}

void TutorialManager::UpdatePrefs(const Data& restored) {
    Data& data = Current();
    for (bool Data::*flag :
         {&Data::IsShootTutorialStarted, &Data::IsShootTutorialPassed, &Data::IsUpgradeWeaponTutorialPassed,
          &Data::IsBuyWeaponTutorialPassed, &Data::IsUpgradeAbilityTutorialPassed,
          &Data::IsPrestigeTutorialPassed, &Data::IsBuySkinTutorialPassed})
        data.*flag = data.*flag || restored.*flag;
}

void TutorialManager::OnCreate() {
    SingletonComponent::OnCreate();
    data_ = framework::CustomPlayerPrefs::GetObjectValue<Data>(PREFS_KEY, Data{});
}

void TutorialManager::OnRemove() {
    // What the flags read after the instance has gone.
    Detached() = data_;
    SingletonComponent::OnRemove();
}

void TutorialManager::Start() {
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
    if (!IsShootTutorialStarted()) {
        GameAnalytics::StartFirstTutorialEvent();
        SetIsShootTutorialStarted(true);
    }
    OnLockShooter.Raise(true);
    StartCoroutine(ShootTutorial());
    startLevel_.Reset();
}

engine::Routine TutorialManager::ShootTutorial() {
    co_await engine::WaitForSeconds(shootTutorialDelay);
    SetFade(true);
    if (engine::GameObject* hint = tapImage.Get()) hint->SetActive(true);
    OnLockShooter.Raise(false);
    tap_ = TapZone::OnTap.Subscribe(lang::Delegate<void()>(this, &TutorialManager::OnTap));
}

void TutorialManager::OnTap() {
    SetFade(false);
    if (engine::GameObject* hint = tapImage.Get()) hint->SetActive(false);
    tap_.Reset();
    levelUp_ = Player::OnLevelUp().Subscribe(lang::Delegate<void()>(this, &TutorialManager::OnLevelUp));
}

void TutorialManager::OnLevelUp() {
    if (!IsShootTutorialPassed()) SetIsShootTutorialPassed(true);
}

void TutorialManager::SetFade(bool value) {
    engine::GameObject* fade = fadeImage.Get();
    if (!fade) return;
    fade->SetActive(true);
    TweenImageColor* tween = fade->GetComponent<TweenImageColor>();
    if (!tween) {
        fade->SetActive(value);
        return;
    }
    engine::Ref<engine::GameObject> target = fade;
    tween->Play(
        [target, value] {
            if (engine::GameObject* object = target.Get()) object->SetActive(value);
        },
        value);
}

void DescribeType(lang::TypeBuilder<TutorialManager::Data>& t) {
    using D = TutorialManager::Data;
    t.Named("Game.TutorialManager+Data")
        .Field("IsShootTutorialStarted", &D::IsShootTutorialStarted)
        .Field("IsShootTutorialPassed", &D::IsShootTutorialPassed)
        .Field("IsUpgradeWeaponTutorialPassed", &D::IsUpgradeWeaponTutorialPassed)
        .Field("IsBuyWeaponTutorialPassed", &D::IsBuyWeaponTutorialPassed)
        .Field("IsUpgradeAbilityTutorialPassed", &D::IsUpgradeAbilityTutorialPassed)
        .Field("IsPrestigeTutorialPassed", &D::IsPrestigeTutorialPassed)
        .Field("IsBuySkinTutorialPassed", &D::IsBuySkinTutorialPassed);
}

void DescribeType(lang::TypeBuilder<TutorialManager>& t) {
    t.Named("Game.TutorialManager")
        .Base<engine::Behaviour>()
        .Field("fadeImage", &TutorialManager::fadeImage)
        .Field("tapImage", &TutorialManager::tapImage)
        .Field("shootTutorialDelay", &TutorialManager::shootTutorialDelay);
}

}  // namespace game
