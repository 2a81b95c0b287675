/*
 * Drives one weapon row: it shows the weapon's state, sells the weapon and its upgrades for coins,
 * and makes an owned weapon the current one. Refresh turns player data into widgets, and both the
 * subscribed events and successful purchases lead there. The purchase handlers take the coins
 * first and change the profile only when that succeeds; otherwise an event reports the missing
 * amount. Two tutorials share one begin and end path and one remembered scroll list. Awake must be
 * matched by OnDestroy, since the delegates point at this row.
 */
#include "game/shell/panels/ViewGun.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/menu/MultiImageButton.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/screens/ButtonHandlers.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace game {

lang::Event<> ViewGun::OnWeaponUpgrade;
lang::Event<> ViewGun::OnWeaponBuy;
lang::Event<float, std::string> ViewGun::OnNeedShowMiniBank;

namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip, AudioType::Sound, 1.0f);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

void SetLook(const engine::Ref<engine::Button>& button, bool enabled) {
    if (engine::Button* target = button.Get())
        if (auto* look = target->GetComponent<MultiImageButton>()) look->Interactable(enabled);
}

void SetPicture(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->SetSprite(std::move(sprite));
    target->SetNativeSize();
}

void Enable(const engine::Ref<engine::Image>& image, bool enabled) {
    if (engine::Image* target = image.Get()) target->SetEnabled(enabled);
}

}  // namespace

void ViewGun::Wire(bool add) {
    // One table serves both wiring and unwiring, so a button added here is also released in
    // OnDestroy.
    const ButtonHandler<ViewGun> handlers[] = {{&buyButton, &ViewGun::OnClickBuy},
                                               {&upgradeAmmoButton, &ViewGun::OnUpgradeAmmo},
                                               {&upgradeDamageButton, &ViewGun::OnUpgradeDamage},
                                               {&gunButton, &ViewGun::OnSelect}};
    WireButtons(this, handlers, add);
}

void ViewGun::Awake() {
    Wire(true);
    const lang::Delegate<void()> refresh(this, &ViewGun::Refresh);
    subscriptions_.Add(Player::OnChangeCoins().Subscribe(refresh));
    subscriptions_.Add(Player::OnPrefsUpdated().Subscribe(refresh));
    subscriptions_.Add(ShooterShadowsConfig::OnShadowsChanged().Subscribe(refresh));
    subscriptions_.Add(
        ViewSkin::OnSkinBought.Subscribe(lang::Delegate<void(int)>([this](int) { Refresh(); })));
    subscriptions_.Add(
        ViewSkin::OnSkinUpgrade.Subscribe(lang::Delegate<void(int)>([this](int) { Refresh(); })));
}

// Undoes Awake: the delegates and the lambdas hold this row's pointer, so none may stay subscribed
// once it is gone.
void ViewGun::OnDestroy() {
    subscriptions_.Clear();
    upgradeTutorial_.End();
    buyTutorial_.End();
    Wire(false);
}

// Until this runs weapon_ is 0, so a refresh set off by an event before then would draw weapon 0.
void ViewGun::Init(int weapon) {
    weapon_ = weapon;
    Refresh();
}

void ViewGun::Refresh() {
    SetPicture(gunImage, Arsenal::GetWeaponSprite(weapon_));
    SetPicture(maskImage, Arsenal::GetWeaponMask(weapon_));
    const int mainWeapon = ShooterShadowsConfig::GetShooterInfo().weapon;
    const bool isMain = mainWeapon == weapon_;
    std::shared_ptr<engine::Sprite> portrait = ShooterShadowsConfig::GetShadowSprite(weapon_);
    // Taken before the fallback below, so that the main shooter's portrait does not light the
    // helper marks.
    const bool carriedByHelper = portrait != nullptr;
    Enable(selectShadowImage, carriedByHelper);
    Enable(selectShadowSmallImage, carriedByHelper);
    // A helper's portrait wins. The main shooter's skin picture is used only when no helper
    // portrait exists and the main shooter carries the weapon; with neither, the icon is switched
    // off.
    if (isMain && !portrait) portrait = Skins::GetShadowSprite(ShooterShadowsConfig::GetShooterInfo().skin);
    if (engine::Image* icon = shooterIconImage.Get()) {
        // The null test must come before the move, which leaves portrait empty.
        icon->SetEnabled(portrait != nullptr);
        icon->SetSprite(std::move(portrait));
    }
    Enable(selectImage, isMain);
    Enable(selectSmallImage, isMain);

    const bool owned = Player::IsWeaponBought(weapon_);
    // OnSelect does not test ownership itself; it relies on the picture button being pressable
    // only for an owned weapon.
    if (engine::Button* select = gunButton.Get()) select->SetInteractable(owned);
    SetShown(buyFrame.Get(), !owned);
    SetShown(upgradeFrame.Get(), owned);
    const float coins = Player::Coins();
    if (owned) {
        const float ammoPrice = Arsenal::GetAmmoUpgradePrice(weapon_);
        const float damagePrice = Arsenal::GetDamageUpgradePrice(weapon_);
        SetText(currentAmmoText, std::to_string(Arsenal::GetWeaponMaxAmmo(weapon_)));
        // The comparison includes equality: 100 coins show a price of 100 as affordable. The
        // handler tests the coins again when pressed.
        SetLook(upgradeAmmoButton, coins >= ammoPrice);
        SetText(upgradePriceAmmoText, FloatExtension::ToShortFormat(ammoPrice));
        SetText(currentDamageText, FloatExtension::ToShortFormat(Arsenal::GetWeaponDamage(weapon_)));
        SetLook(upgradeDamageButton, coins >= damagePrice);
        SetText(upgradePriceDamageText, FloatExtension::ToShortFormat(damagePrice));
    } else {
        const float price = Arsenal::GetWeaponPrice(weapon_);
        SetText(buyAmmoText, std::to_string(Arsenal::GetWeaponBaseAmmo(weapon_)));
        SetText(buyDamageText, FloatExtension::ToShortFormat(Arsenal::GetWeaponBaseDamage(weapon_)));
        SetText(buyText, FloatExtension::ToShortFormat(price));
        SetLook(buyButton, coins >= price);
    }
}

// An unowned row compares its own price. Owned rows ask about Player::CurrentWeapon and not
// weapon_, so they all give the same answer; with 300 coins and upgrades at 350 and 280 that
// answer is true.
bool ViewGun::NeedAlert() const {
    const float coins = Player::Coins();
    if (!Player::IsWeaponBought(weapon_)) return coins >= Arsenal::GetWeaponPrice(weapon_);
    const int current = Player::CurrentWeapon();
    return coins >= Arsenal::GetAmmoUpgradePrice(current) || coins >= Arsenal::GetDamageUpgradePrice(current);
}

// With a price of 500 and 320 coins the event carries 180. Callers come here only after
// TryRemoveCoins has refused the price.
void ViewGun::AskMiniBank(float price, const char* placement) {
    OnNeedShowMiniBank.Raise(price - Player::Coins(), placement);
    PlaySound(miniBankClip);
}

void ViewGun::OnClickBuy() {
    // The buy button can still be on show until the delayed refresh, so a press on an owned weapon
    // must not be charged again.
    if (Player::IsWeaponBought(weapon_)) return;
    const float price = Arsenal::GetWeaponPrice(weapon_);
    if (!Player::TryRemoveCoins(price)) {
        AskMiniBank(price, BUY_PLACEMENT);
        return;
    }
    Player::BuyWeapon(weapon_);
    ShooterShadowsConfig::SetShadowsInfo(-1, weapon_);
    Player::SetCurrentWeapon(weapon_);
    // The buy button's image stops taking pointer hits until RefreshAfterBuy turns them on again,
    // so further taps in that time do not land on it.
    if (engine::Button* buy = buyButton.Get())
        if (auto* image = buy->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    StartCoroutine(RefreshAfterBuy());
    if (std::shared_ptr<engine::Template> effect = Arsenal::GetWeaponUnlockEffect(weapon_)) {
        if (engine::GameObject* copy = engine::Object::Instantiate(effect.get(), unlockEffectAnchor.Get()))
            if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Play(true);
    }
    OnWeaponBuy.Raise();
    PlaySound(buyClip);
}

// Waits 0.2 seconds, makes the buy button take hits again and then asks for the redraw that swaps
// the buy frame for the upgrade frame. A subscribed event can redraw the row earlier.
engine::Routine ViewGun::RefreshAfterBuy() {
    co_await engine::WaitForSeconds(0.2f);
    if (engine::Button* buy = buyButton.Get())
        if (auto* image = buy->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    Refresh();
}

// Shared by both upgrades: buy is the profile call for the chosen stat, passed in with a price
// read before the purchase. Refresh afterwards fetches the prices again, as the upgrade may have
// changed them.
void ViewGun::Upgrade(float price, void (*buy)(int)) {
    if (Player::TryRemoveCoins(price)) {
        buy(weapon_);
        PlaySound(upgradeClip);
        if (engine::ParticleSystem* effect = upgradeEffect.Get()) effect->Play(true);
        Refresh();
    } else {
        AskMiniBank(price, UPGRADE_PLACEMENT);
    }
    if (!TutorialManager::IsUpgradeWeaponTutorialPassed()) {
        if (engine::ParticleSystem* effect = upgradeEffect.Get()) effect->Play(true);
        OnWeaponUpgrade.Raise();
    }
}

void ViewGun::OnUpgradeAmmo() {
    Upgrade(Arsenal::GetAmmoUpgradePrice(weapon_), &Player::BuyAmmoUpgrade);
}

void ViewGun::OnUpgradeDamage() {
    Upgrade(Arsenal::GetDamageUpgradePrice(weapon_), &Player::BuyDamageUpgrade);
}

void ViewGun::OnSelect() {
    ShooterShadowsConfig::SetShadowsInfo(-1, weapon_);
    Player::SetCurrentWeapon(weapon_);
}

// The list is remembered so that EndTutorial can switch it on again; scrolling is off meanwhile so
// the highlighted button stays in place. scrollRect_ serves both tutorials, so the latest list
// passed in wins. A null list is accepted and skipped.
void ViewGun::BeginTutorial(TutorialButton& tutorial, engine::Button* button, engine::GameObject* hand,
                            engine::ScrollRect* scroll, void (ViewGun::*end)()) {
    scrollRect_ = scroll;
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(true);
    tutorial.Begin(button, hand, lang::Delegate<void()>(this, end));
    if (scroll) scroll->SetEnabled(false);
}

void ViewGun::EndTutorial(TutorialButton& tutorial) {
    tutorial.End();
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetEnabled(true);
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(false);
    TutorialManager::ShowTapToStart();
}

void ViewGun::SetUpgradeTutorialState(engine::ScrollRect* scroll) {
    BeginTutorial(upgradeTutorial_, upgradeAmmoButton.Get(), upgradeTutorial.Get(), scroll,
                  &ViewGun::SetNormalUpgradeState);
}

// buyTutorial is the registered hand object, while buyTutorial_ holds the state of the highlight.
void ViewGun::SetBuyTutorialState(engine::ScrollRect* scroll) {
    BeginTutorial(buyTutorial_, buyButton.Get(), buyTutorial.Get(), scroll, &ViewGun::SetNormalBuyState);
}

// Handed to the highlight as its end callback. The passed flag is set last, and from then on
// Upgrade stops raising OnWeaponUpgrade.
void ViewGun::SetNormalUpgradeState() {
    EndTutorial(upgradeTutorial_);
    TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
}

void ViewGun::SetNormalBuyState() {
    EndTutorial(buyTutorial_);
    TutorialManager::SetIsBuyWeaponTutorialPassed(true);
}

// The names are plain strings, so renaming a member does not change the name it is registered
// under. weapon_ and the other private state are left out.
void DescribeType(lang::TypeBuilder<ViewGun>& t) {
    t.Named("Game.ViewGun")
        .Base<engine::Behaviour>()
        .Field("gunImage", &ViewGun::gunImage)
        .Field("maskImage", &ViewGun::maskImage)
        .Field("gunButton", &ViewGun::gunButton)
        .Field("selectImage", &ViewGun::selectImage)
        .Field("selectSmallImage", &ViewGun::selectSmallImage)
        .Field("shooterIconImage", &ViewGun::shooterIconImage)
        .Field("selectShadowImage", &ViewGun::selectShadowImage)
        .Field("selectShadowSmallImage", &ViewGun::selectShadowSmallImage)
        .Field("buyFrame", &ViewGun::buyFrame)
        .Field("buyButton", &ViewGun::buyButton)
        .Field("buyText", &ViewGun::buyText)
        .Field("buyAmmoText", &ViewGun::buyAmmoText)
        .Field("buyDamageText", &ViewGun::buyDamageText)
        .Field("buyTutorial", &ViewGun::buyTutorial)
        .Field("upgradeFrame", &ViewGun::upgradeFrame)
        .Field("currentAmmoText", &ViewGun::currentAmmoText)
        .Field("upgradeAmmoButton", &ViewGun::upgradeAmmoButton)
        .Field("upgradePriceAmmoText", &ViewGun::upgradePriceAmmoText)
        .Field("currentDamageText", &ViewGun::currentDamageText)
        .Field("upgradeDamageButton", &ViewGun::upgradeDamageButton)
        .Field("upgradePriceDamageText", &ViewGun::upgradePriceDamageText)
        .Field("upgradeTutorial", &ViewGun::upgradeTutorial)
        .Field("upgradeEffect", &ViewGun::upgradeEffect)
        .Field("unlockEffectAnchor", &ViewGun::unlockEffectAnchor)
        .Field("upgradeClip", &ViewGun::upgradeClip)
        .Field("buyClip", &ViewGun::buyClip)
        .Field("miniBankClip", &ViewGun::miniBankClip);
}

}  // namespace game
