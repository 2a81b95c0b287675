#include "game/shell/screens/UIPlayerMenu.h"

#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/views/SafeOffset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "services/advertising/AdvertisingManager.h"

namespace game {

ResourceInstance<UIPlayerMenu> UIPlayerMenu::Template{"Game/GUI/MenuPlayer"};
lang::Event<> UIPlayerMenu::OnPlayerMenuShow;

namespace {

// Canvas units the banner takes from the banner-sensitive area at each end.
constexpr float kBannerShrink = 200.0f;

bool IsBannerShowing() {
    auto manager =
        std::dynamic_pointer_cast<services::BaseAdvertisingManager>(services::AdvertisingManager::Instance());
    return manager && manager->IsBannerShowing();
}

}  // namespace

void UIPlayerMenu::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    auto* rect = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* top = topPanel.Get(); top && rect) {
        engine::Vector2 upper = top->AnchorMax();
        saveTopOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopRatio(*rect)};
        saveTopWithBannerOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopWithBannerRatio(*rect)};
        top->SetAnchorMax(saveTopOffset_);
    }
    if (engine::Button* play = buttonClose.Get())
        play->OnClick().AddListener(lang::Delegate<void()>(this, &UIPlayerMenu::OnClickClose));
    RefreshCoinText();
    RefreshGemText();
    subscriptions_.Add(
        Player::OnChangeCoins().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::RefreshCoinText)));
    subscriptions_.Add(
        Player::OnChangeGems().Subscribe(lang::Delegate<void()>(this, &UIPlayerMenu::RefreshGemText)));
    subscriptions_.Add(CustomAdvertisingManager::OnBannerVisibilityChanged().Subscribe(
        lang::Delegate<void(bool)>(this, &UIPlayerMenu::CustomAdvertisingManagerOnBannerVisibilityChanged)));
    subscriptions_.Add(TutorialManager::OnNeedTapToStart.Subscribe(
        lang::Delegate<void()>(this, &UIPlayerMenu::OnNeedTapToStart)));
}

void UIPlayerMenu::OnDestroy() {
    subscriptions_.Clear();
    if (engine::Button* play = buttonClose.Get())
        play->OnClick().RemoveListener(lang::Delegate<void()>(this, &UIPlayerMenu::OnClickClose));
}

void UIPlayerMenu::SetHint(bool shown) {
    if (engine::RectTransform* hint = tapToStart.Get()) hint->GetGameObject()->SetActive(shown);
}

void UIPlayerMenu::Show(HidedCallback onHided, ShowedCallback onShowed) {
    if (engine::RectTransform* bottom = bottomPanel.Get())
        bottom->GetGameObject()->SetActive(TutorialManager::IsUpgradeAbilityTutorialCanStart() ||
                                           TutorialManager::IsUpgradeAbilityTutorialPassed());
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationShow;
        backdrop->Play(nullptr, true);
    }
    SetHint(false);
    CustomAdvertisingManagerOnBannerVisibilityChanged(IsBannerShowing());
    OnPlayerMenuShow.Raise();
}

void UIPlayerMenu::Showed() {
    UITweensUnit<UnitResult>::Showed();
    if (tapToStartRoutine_.IsRunning()) StopCoroutine(tapToStartRoutine_);
    tapToStartRoutine_ = StartCoroutine(ShowTapToStart(tapToStartShowDelay));
}

void UIPlayerMenu::Hide(const UnitResult& result) {
    UITweensUnit<UnitResult>::Hide(result);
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

engine::Routine UIPlayerMenu::ShowTapToStart(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    engine::RectTransform* hint = tapToStart.Get();
    if (!hint) co_return;
    hint->GetGameObject()->SetActive(true);
    engine::RectTransform* bottom = bottomPanel.Get();
    engine::RectTransform* top = topPanel.Get();
    auto* rect = GetComponent<engine::RectTransform>();
    const float a = bottom && bottom->GetGameObject()->ActiveSelf() ? bottom->OffsetMax().y : 0.0f;
    const float b = top ? top->AnchorMin().y : 1.0f;
    const float h = rect ? rect->GetRect().height : 0.0f;
    engine::Vector2 low = hint->OffsetMin();
    hint->SetOffsetMin({low.x, a + (b * h - a) / 1.7f});
}

void UIPlayerMenu::OnNeedTapToStart() {
    if (tapToStartRoutine_.IsRunning()) StopCoroutine(tapToStartRoutine_);
    if (GetGameObject()->ActiveInHierarchy()) tapToStartRoutine_ = StartCoroutine(ShowTapToStart(0.0f));
}

void UIPlayerMenu::RefreshCoinText() {
    if (engine::Text* text = textCoins.Get()) text->SetText(FloatExtension::ToShortFormat(Player::Coins()));
}

void UIPlayerMenu::RefreshGemText() {
    if (engine::Text* text = textGems.Get()) text->SetText(FloatExtension::ToShortFormat(Player::Gems()));
}

void UIPlayerMenu::CustomAdvertisingManagerOnBannerVisibilityChanged(bool isVisible) {
    if (engine::RectTransform* top = topPanel.Get())
        top->SetAnchorMax(isVisible ? saveTopWithBannerOffset_ : saveTopOffset_);
}

void UIPlayerMenu::BannerOnAdLoadedEvent() {
    if (bannerMoved_) return;
    bannerMoved_ = true;
    engine::RectTransform* content = bannerContent.Get();
    if (!content) return;
    engine::Vector2 low = content->OffsetMin(), high = content->OffsetMax();
    content->SetOffsetMin({low.x, low.y + kBannerShrink});
    content->SetOffsetMax({high.x, high.y - kBannerShrink});
}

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
        .Field("bannerContent", &UIPlayerMenu::bannerContent);
}

}  // namespace game
