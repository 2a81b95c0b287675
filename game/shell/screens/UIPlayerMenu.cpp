/*
 * Runs the menu between levels: its bars, currency counters, tutorials and the tap-to-start hint.
 * OnCreate caches the bar rects and subscribes to player, banner, tutorial and skin events, which
 * then drive the small refresh methods until OnDestroy. Show prepares the bars, and Showed, once
 * the slide-in is over, starts either one tutorial or the hint's countdown. Hide stops that
 * countdown. A tutorial lasts from SetTutorialState to the click that runs SetNormalState.
 */
#include "game/shell/screens/UIPlayerMenu.h"

#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/menu/MenuPlayerPanel.h"
#include "game/shell/menu/Tabs.h"
#include "game/shell/menu/TextCounterEffect.h"
#include "game/shell/menu/TutorialHighlight.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/panels/WeaponPanel.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UICharacterUnlock.h"
#include "game/shell/views/SafeOffset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/advertising/AdvertisingManager.h"

namespace game {

ResourceInstance<UIPlayerMenu> UIPlayerMenu::Template{"Game/GUI/MenuPlayer"};
lang::Event<> UIPlayerMenu::OnPlayerMenuShow;
// The menu only raises this with an amount and a placement; opening the shop is left to the
// listener.
lang::Event<float, std::string> UIPlayerMenu::OnMiniBankClick;

namespace {

// Canvas units the banner takes from the banner-sensitive area at each end.
constexpr float kBannerShrink = 200.0f;

// The banner state is asked of BaseAdvertisingManager, so with no manager, or one of another kind,
// the answer is false.
bool IsBannerShowing() {
    auto manager =
        std::dynamic_pointer_cast<services::BaseAdvertisingManager>(services::AdvertisingManager::Instance());
    return manager && manager->IsBannerShowing();
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}

}  // namespace

// Gives null when the bar is not assigned, so callers must check.
engine::RectTransform* UIPlayerMenu::BarRect(const engine::Ref<Tabs>& bar) const {
    Tabs* tabs = bar.Get();
    return tabs ? tabs->GetComponent<engine::RectTransform>() : nullptr;
}

void UIPlayerMenu::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    topPanelTransform_ = BarRect(topPanel);
    bottomPanelTransform_ = BarRect(bottomPanel);
    auto* rect = GetComponent<engine::RectTransform>();
    // Both offsets start from the designer's anchor, before it is changed. With an anchor top of
    // 1.0, a safe ratio of 0.05 and 0.12 with a banner, the bar's top goes to 0.95 or 0.88.
    // Working from the moved anchor would take the safe area off twice.
    if (engine::RectTransform* top = topPanelTransform_; top && rect) {
        engine::Vector2 upper = top->AnchorMax();
        saveTopOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopRatio(*rect)};
        saveTopWithBannerOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopWithBannerRatio(*rect)};
        top->SetAnchorMax(saveTopOffset_);
    }
    if (engine::Button* play = buttonClose.Get())
        play->OnClick().AddListener(lang::Delegate<void()>(this, &UIPlayerMenu::OnClickClose));
    if (engine::Button* bank = buttonMiniBank.Get())
        bank->OnClick().AddListener(lang::Delegate<void()>(this, &UIPlayerMenu::ShowMiniBank));
    // The events report only later changes, so the present amounts are written once by hand.
    RefreshCoinText();
    RefreshGemText();
    // These subscriptions last until OnDestroy and not OnDisable, so the counters stay current
    // while the menu is inactive.
    subscriptions_.Add(
        Player::OnChangeCoins().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::RefreshCoinText)));
    subscriptions_.Add(
        Player::OnChangeGems().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::RefreshGemText)));
    // Separate from the change event, so that the effect plays for gained gems and not for spent
    // ones.
    subscriptions_.Add(
        Player::OnIncreaseGems().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::PlayGemEffect)));
    subscriptions_.Add(
        Player::OnPrefsUpdated().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::Refresh)));
    subscriptions_.Add(CustomAdvertisingManager::OnBannerVisibilityChanged().Subscribe(
        lang::Delegate<void(bool)>(this, &UIPlayerMenu::CustomAdvertisingManagerOnBannerVisibilityChanged)));
    subscriptions_.Add(TutorialManager::OnNeedTapToStart.Subscribe(
        lang::Delegate<void()>(this, &UIPlayerMenu::OnNeedTapToStart)));
    subscriptions_.Add(
        ViewSkin::OnSkinBought.Subscribe(lang::Delegate<void(int)>(this, &UIPlayerMenu::ShowUnlockDialog)));
}

// Unlike the others, this subscription is held only while the menu is enabled. The handler
// captures a plain this, so it must be dropped in OnDisable or OnDestroy.
void UIPlayerMenu::OnEnable() {
    bannerLoaded_ = sdk::MaxSdkCallbacks::Banner().OnAdLoadedEvent.Subscribe(
        lang::Delegate<void(std::string, sdk::MaxAdInfo)>(
            [this](std::string, sdk::MaxAdInfo) { BannerOnAdLoadedEvent(); }));
}

void UIPlayerMenu::OnDisable() {
    bannerLoaded_.Reset();
}

void UIPlayerMenu::OnDestroy() {
    subscriptions_.Clear();
    bannerLoaded_.Reset();
    if (engine::Button* play = buttonClose.Get())
        play->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIPlayerMenu::OnClickClose));
    if (engine::Button* bank = buttonMiniBank.Get())
        bank->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIPlayerMenu::ShowMiniBank));
    // The menu can be destroyed in the middle of a tutorial, with SetNormalState still attached to
    // the tutorial's button.
    if (engine::Button* button = currentTutorial_.Button.Get())
        button->OnClick().RemoveListener(normalState_);
}

void UIPlayerMenu::SetHint(bool shown) {
    SetShown(tapToStart.Get(), shown);
}

// Tests the hint's own switch, so it can be true while a parent object is inactive.
bool UIPlayerMenu::IsTapToStartShown() const {
    engine::RectTransform* hint = tapToStart.Get();
    return hint && hint->GetGameObject()->ActiveSelf();
}

void UIPlayerMenu::RefreshBottomBar() {
    // Falls back to looking the bar up, so the method also works before OnCreate has cached it.
    // The bar stays hidden until the ability tutorial can start, and is shown for good once it is
    // passed.
    SetShown(bottomPanelTransform_ ? bottomPanelTransform_ : BarRect(bottomPanel),
             TutorialManager::IsUpgradeAbilityTutorialCanStart() ||
                 TutorialManager::IsUpgradeAbilityTutorialPassed());
}

// Each bar gets its alerts only after its own tutorial: abilities for the bottom one, weapons for
// the top one.
void UIPlayerMenu::RefreshAlerts() {
    if (TutorialManager::IsUpgradeAbilityTutorialPassed())
        if (Tabs* bottom = bottomPanel.Get()) bottom->SetAlert();
    if (TutorialManager::IsUpgradeWeaponTutorialPassed())
        if (Tabs* top = topPanel.Get()) top->SetAlert();
}

void UIPlayerMenu::Show(HidedCallback onHided, ShowedCallback onShowed) {
    RefreshBottomBar();
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationShow;
        backdrop->Play(nullptr, true);
    }
    // The hint may be left on from before; Showed decides whether it comes back.
    SetHint(false);
    // The visibility event tells of changes only, so the present banner state is applied on every
    // show.
    CustomAdvertisingManagerOnBannerVisibilityChanged(IsBannerShowing());
    RefreshAlerts();
    OnPlayerMenuShow.Raise();
}

void UIPlayerMenu::Showed() {
    UITweensUnit<UnitResult>::Showed();
    // The order is the priority: the first tutorial that can start takes the showing and the rest
    // wait for a later one. The hint is started here only when none can; after a tutorial it comes
    // through OnNeedTapToStart.
    if (TutorialManager::IsUpgradeWeaponTutorialCanStart()) {
        if (WeaponPanel* weapons = weaponPanel.Get()) weapons->SetUpgradeTutorialState();
    } else if (TutorialManager::IsBuyTutorialCanStart()) {
        if (WeaponPanel* weapons = weaponPanel.Get()) weapons->SetBuyTutorialState();
    } else if (TutorialManager::IsUpgradeAbilityTutorialCanStart()) {
        SetTutorialState(coinsTutorial);
    } else if (TutorialManager::IsPrestigeTutorialCanStart()) {
        SetTutorialState(prestigeTutorial);
    } else {
        StartTapToStart(tapToStartShowDelay);
    }
}

void UIPlayerMenu::Hide(const UnitResult& result) {
    UITweensUnit<UnitResult>::Hide(result);
    // A countdown left running could switch the hint on again during or after the slide-out.
    if (tapToStartRoutine_.IsRunning()) StopCoroutine(tapToStartRoutine_);
    SetHint(false);
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationHide;
        backdrop->Play(nullptr, false);
    }
}

void UIPlayerMenu::OnClickClose() {
    Hide(UnitResult());
}

void UIPlayerMenu::ShowMiniBank() {
    // Keeps the last bought index, gaps allowed: with weapons 0, 1 and 3 bought it ends at 3, and
    // with none bought it stays at 0.
    int highest = 0;
    for (int weapon = 0; weapon < Arsenal::Count(); ++weapon)
        if (Player::IsWeaponBought(weapon)) highest = weapon;
    OnMiniBankClick.Raise(Arsenal::GetWeaponPrice(highest), MINI_BANK_PLACEMENT);
}

void UIPlayerMenu::SetTutorialState(const Tutorial& tutorial) {
    // Must come before currentTutorial_ and normalState_ are overwritten, since both are needed to
    // find and remove the earlier handler.
    if (engine::Button* earlier = currentTutorial_.Button.Get())
        earlier->OnClick().RemoveListener(normalState_);
    // Kept as a copy, because SetNormalState needs the same hand, mask, button and panel when the
    // click comes.
    currentTutorial_ = tutorial;
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(true);
    if (engine::Image* mask = tutorial.MaskImage.Get()) mask->SetEnabled(true);
    SetShown(tutorial.Hand.Get(), true);
    if (engine::Button* button = tutorial.Button.Get()) {
        // Paired with Lower in SetNormalState.
        TutorialHighlight::Raise(*button);
        // After the button's own handlers, so a tab button first shows its panel.
        normalState_ = lang::Delegate<void()>(this, &UIPlayerMenu::SetNormalState);
        button->OnClick().AddListener(normalState_);
    }
}

// Runs from the tutorial button's click and detaches itself, so it acts once for each tutorial.
// The tutorial then goes on inside its panel, if it has one.
void UIPlayerMenu::SetNormalState() {
    SetShown(currentTutorial_.Hand.Get(), false);
    if (engine::Image* mask = currentTutorial_.MaskImage.Get()) mask->SetEnabled(false);
    if (engine::Button* button = currentTutorial_.Button.Get()) {
        TutorialHighlight::Lower(*button);
        button->OnClick().RemoveListener(normalState_);
    }
    if (MenuPlayerPanel* panel = currentTutorial_.Panel.Get()) panel->SetTutorialState();
    // Cleared last, since the lines above read it. With empty refs, a further call or OnDestroy
    // finds nothing to undo.
    currentTutorial_ = Tutorial();
}

void UIPlayerMenu::StartTapToStart(float delay) {
    // At most one countdown runs, so a call with no delay replaces a pending delayed one.
    if (tapToStartRoutine_.IsRunning()) StopCoroutine(tapToStartRoutine_);
    // A coroutine cannot be started on an inactive object, so a request that comes while the menu
    // is hidden is dropped.
    if (GetGameObject()->ActiveInHierarchy()) tapToStartRoutine_ = StartCoroutine(ShowTapToStart(delay));
}

engine::Routine UIPlayerMenu::ShowTapToStart(float delay) {
    // The bars are measured after the wait, so the hint is placed by the layout at the moment it
    // appears.
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    engine::RectTransform* hint = tapToStart.Get();
    if (!hint) co_return;
    hint->GetGameObject()->SetActive(true);
    engine::RectTransform* bottom = bottomPanelTransform_;
    engine::RectTransform* top = topPanelTransform_;
    auto* rect = GetComponent<engine::RectTransform>();
    // The hint's lower edge goes 1/1.7, about 59 percent, of the way from the bottom bar's top to
    // the top bar's lower edge. With a = 100, b = 0.9 and h = 2000 the gap is 1800 - 100 = 1700,
    // and 100 + 1700 / 1.7 gives 1100. A hidden bottom bar counts as 0 and a missing top bar as
    // the full height.
    const float a = bottom && bottom->GetGameObject()->ActiveSelf() ? bottom->OffsetMax().y : 0.0f;
    const float b = top ? top->AnchorMin().y : 1.0f;
    const float h = rect ? rect->GetRect().height : 0.0f;
    engine::Vector2 low = hint->OffsetMin();
    hint->SetOffsetMin({low.x, a + (b * h - a) / 1.7f});
}

void UIPlayerMenu::OnNeedTapToStart() {
    StartTapToStart(0.0f);
}

// The bought skin's index is ignored; the dialog is given the player's current skin.
void UIPlayerMenu::ShowUnlockDialog(int) {
    UICharacterUnlock* dialog = UICharacterUnlock::Template.Instance();
    if (!dialog) return;
    // The dialog can outlive the menu, so its callbacks check the Ref before touching the hint.
    engine::Ref<UIPlayerMenu> self = this;
    // The first callback runs when the dialog has gone and brings the hint back; the second runs
    // when it is fully shown and hides the hint beneath it.
    dialog->Show(
        Player::CurrentSkin(),
        [self](const UnitResult&) {
            if (UIPlayerMenu* menu = self.Get()) menu->SetHint(true);
        },
        [self] {
            if (UIPlayerMenu* menu = self.Get()) menu->SetHint(false);
        });
}

void UIPlayerMenu::RefreshCoinText() {
    if (engine::Text* text = textCoins.Get()) text->SetText(FloatExtension::ToShortFormat(Player::Coins()));
}

// Gems go through the counter effect, whereas coins are written straight as short text.
void UIPlayerMenu::RefreshGemText() {
    if (TextCounterEffect* gems = textGems.Get()) gems->Refresh(Player::Gems());
}

void UIPlayerMenu::PlayGemEffect() {
    if (engine::ParticleSystem* effect = addGemsEffect.Get()) effect->Play(true);
}

// Updated preferences can change which tutorials are passed, and both the bottom bar and the
// alerts depend on that.
void UIPlayerMenu::Refresh() {
    RefreshBottomBar();
    RefreshAlerts();
}

void UIPlayerMenu::CustomAdvertisingManagerOnBannerVisibilityChanged(bool isVisible) {
    // Picks one of the two saved anchors instead of shifting the present one, so repeated calls
    // with the same state change nothing.
    if (engine::RectTransform* top = topPanelTransform_ ? topPanelTransform_ : BarRect(topPanel))
        top->SetAnchorMax(isVisible ? saveTopWithBannerOffset_ : saveTopOffset_);
}

void UIPlayerMenu::BannerOnAdLoadedEvent() {
    // Banners load again and again, and without this latch each load would take another 400 units
    // from the area.
    if (bannerMoved_) return;
    bannerMoved_ = true;
    engine::RectTransform* content = bannerContent.Get();
    if (!content) return;
    engine::Vector2 low = content->OffsetMin(), high = content->OffsetMax();
    // Offsets of 0 and 0 become 200 and -200, so the area loses 200 units at the bottom and 200 at
    // the top.
    content->SetOffsetMin({low.x, low.y + kBannerShrink});
    content->SetOffsetMax({high.x, high.y - kBannerShrink});
}

void DescribeType(lang::TypeBuilder<UIPlayerMenu::Tutorial>& t) {
    t.Named("Game.UIPlayerMenu+Tutorial")
        .Field("Button", &UIPlayerMenu::Tutorial::Button)
        .Field("Hand", &UIPlayerMenu::Tutorial::Hand)
        .Field("Panel", &UIPlayerMenu::Tutorial::Panel)
        .Field("MaskImage", &UIPlayerMenu::Tutorial::MaskImage);
}

// The cached rects and saved anchors are not registered, because OnCreate works them out from the
// fields that are.
void DescribeType(lang::TypeBuilder<UIPlayerMenu>& t) {
    t.Named("Game.UIPlayerMenu")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UIPlayerMenu::tweenColor)
        .Field("topPanel", &UIPlayerMenu::topPanel)
        .Field("bottomPanel", &UIPlayerMenu::bottomPanel)
        .Field("tapToStart", &UIPlayerMenu::tapToStart)
        .Field("tapToStartShowDelay", &UIPlayerMenu::tapToStartShowDelay)
        .Field("buttonClose", &UIPlayerMenu::buttonClose)
        .Field("textCoins", &UIPlayerMenu::textCoins)
        .Field("textGems", &UIPlayerMenu::textGems)
        .Field("buttonMiniBank", &UIPlayerMenu::buttonMiniBank)
        .Field("weaponPanel", &UIPlayerMenu::weaponPanel)
        .Field("addGemsEffect", &UIPlayerMenu::addGemsEffect)
        .Field("prestigeTutorial", &UIPlayerMenu::prestigeTutorial)
        .Field("coinsTutorial", &UIPlayerMenu::coinsTutorial)
        .Field("bannerContent", &UIPlayerMenu::bannerContent)
        .Field("shouldShow", &UIPlayerMenu::shouldShow);
}

}  // namespace game
