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
#include "platform/engine/ui/Image.h"
#include "platform/lang/TypeRegistry.h"

namespace game {

lang::Event<bool> TutorialManager::OnLockShooter;
lang::Event<> TutorialManager::OnNeedTapToStart;
ResourceInstance<TutorialManager> TutorialManager::Template{"Game/Game/Tutorial/TutorialManager"};

// ============================================================================================ the record

void TutorialManager::OnCreate() {
    SingletonComponent::OnCreate();
    try {
        data_ = framework::CustomPlayerPrefs::GetObjectValue<Data>(PREFS_KEY, Data{});
    } catch (const std::exception& e) {
        // The flags are repaired from the progress at start; the rest start again.
        framework::CustomDebug::LogError(
            std::string("The tutorial record cannot be read, a new one is used: ") + e.what());
        data_ = Data{};
    }
}

void TutorialManager::Set(bool Data::*flag, bool value) {
    data_.*flag = value;
    Write();
}

void TutorialManager::Write() const {
    framework::CustomPlayerPrefs::SetObjectValue(PREFS_KEY, data_);
}

void TutorialManager::UpdatePrefs(const Data& restored) {
    for (bool Data::*flag :
         {&Data::IsShootTutorialStarted, &Data::IsShootTutorialPassed, &Data::IsUpgradeWeaponTutorialPassed,
          &Data::IsBuyWeaponTutorialPassed, &Data::IsUpgradeAbilityTutorialPassed,
          &Data::IsPrestigeTutorialPassed, &Data::IsBuySkinTutorialPassed})
        data_.*flag = data_.*flag || restored.*flag;
    // Written now: a merge that waited for the next flag change would be lost if none came.
    Write();
}

// ============================================================================================ start
// conditions

bool TutorialManager::IsShootTutorialCanShow() const {
    return !IsShootTutorialPassed() && Player::Level() == 0;
}

bool TutorialManager::IsUpgradeWeaponTutorialCanStart() const {
    return !IsUpgradeWeaponTutorialPassed() && IsShootTutorialPassed() && Player::Level() < 2;
}

bool TutorialManager::IsBuyTutorialCanStart() const {
    return !IsBuyWeaponTutorialPassed() && IsUpgradeWeaponTutorialPassed() &&
           Player::GetWeaponsCount() == 1 && Player::Coins() >= Arsenal::GetWeaponPrice(1);
}

bool TutorialManager::IsUpgradeAbilityTutorialCanStart() const {
    return !IsUpgradeAbilityTutorialPassed() && IsBuyWeaponTutorialPassed() &&
           Player::Coins() >= PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel());
}

bool TutorialManager::IsPrestigeTutorialCanStart() const {
    return !IsPrestigeTutorialPassed() && IsUpgradeAbilityTutorialPassed() && PlayerConfig::IsResetAllow();
}

// ============================================================================================ the first shot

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
    co_await engine::WaitForSeconds{1.0f};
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

// ============================================================================================ the fade

void TutorialManager::SetFade(bool value) {
    engine::Image* image = fadeImage.Get();
    if (!image) return;
    engine::GameObject* object = image->GetGameObject();
    object->SetActive(true);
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

// ============================================================================================ types

void DescribeType(lang::TypeBuilder<TutorialManager>& t) {
    t.Named("Game.TutorialManager")
        .Base<engine::Behaviour>()
        .Field("fadeImage", &TutorialManager::fadeImage)
        .Field("tapImage", &TutorialManager::tapImage);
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

void RegisterTutorialTypes() {
    static const bool registered = [] {
        // The templates' texts are localised.
        lang::TypeRegistry::Register<framework::TextLocalizator>();
        lang::TypeRegistry::Register<TutorialManager, TutorialManager::Data>();
        framework::StaticState::Register([] { TutorialManager::Template.Reset(); });
        return true;
    }();
    (void)registered;
}

}  // namespace game
