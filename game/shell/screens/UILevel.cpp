/*
 * Draws the arena panel: level, ammo, coins and health are set through one method each, while the
 * two booster timers are polled in Update. UpdateBoosters stores both remaining times, then draws
 * each ring and shows or hides each timer with regard to the other. Banner visibility arrives
 * through a subscription and moves the top of the panel between two anchors worked out in
 * OnCreate. The settings button keeps TapZone locked until the settings dialog has gone.
 */
#include "game/shell/screens/UILevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/arena/TapZone.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/screens/UISettings.h"
#include "game/shell/views/SafeOffset.h"
#include "legacy_ui/tweens/GUIControl.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace game {
namespace {

// Not 2 pi: the ring's head is placed with this factor.
constexpr float kRingTurn = 6.28f;

// IsShown and IsHidden are not opposites: both are false for an unassigned control. TryShowBooster
// and TryHideBooster rely on this to leave a missing control alone and to use it afterwards
// without another check.
bool IsShown(const engine::Ref<legacy_ui::GUIControl>& control) {
    return control && control->IsShown();
}
bool IsHidden(const engine::Ref<legacy_ui::GUIControl>& control) {
    return control && control->IsHidden();
}

}  // namespace

ResourceInstance<UILevel> UILevel::Template{"Game/GUI/PanelArena"};

void UILevel::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    rect_ = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* top = body.Get(); top && rect_) {
        engine::Vector2 upper = top->AnchorMax();
        // Both anchors are worked out once from the authored one. With upper.y at 1.0 and ratios
        // of 0.05 and 0.12, they are 0.95 and 0.88. Switching between stored values keeps the
        // offsets from adding up as the banner comes and goes.
        saveTopOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopRatio(*rect_)};
        saveTopWithBannerOffset_ = {upper.x, upper.y - SafeOffset::GetSafeTopWithBannerRatio(*rect_)};
        top->SetAnchorMax(saveTopOffset_);
    }
    bannerVisibility_ = CustomAdvertisingManager::OnBannerVisibilityChanged().Subscribe(
        lang::Delegate<void(bool)>(this, &UILevel::OnBannerVisibilityChanged));
    if (engine::Button* button = settingsButton.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &UILevel::OnSettingsClick));
}

void UILevel::OnDestroy() {
    if (engine::Button* button = settingsButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &UILevel::OnSettingsClick));
}

void UILevel::Show(HidedCallback onHided, ShowedCallback onShowed) {
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    // The banner is closed for the player: no banner shows when a level starts.
    OnBannerVisibilityChanged(false);
}

void UILevel::Coins(float value) {
    if (engine::Text* text = textCoins.Get()) text->SetText(FloatExtension::ToShortFormat(value, false));
}

void UILevel::Ammo(uint32_t value) {
    if (engine::Text* text = textAmmo.Get()) text->SetText(std::to_string(value));
}

// The bar fills as the value falls: 0.25 left gives a fill of 0.75. The highlight needs a value
// below zero; at exactly 0 the bar is full and the highlight is still off.
void UILevel::HealthTumblet(float value) {
    if (engine::Image* bar = imageHealth.Get()) bar->SetFillAmount(1.0f - value);
    if (engine::Behaviour* highlight = backNextLevel.Get()) highlight->SetEnabled(value < 0.0f);
}

void UILevel::Level(uint32_t value) {
    if (engine::Text* text = textLevel.Get()) text->SetText(std::to_string(value));
    // The next level is always one more: 7 shows "7" and "8".
    if (engine::Text* text = textNextLevel.Get()) text->SetText(std::to_string(value + 1));
}

void UILevel::OnBannerVisibilityChanged(bool isVisible) {
    if (engine::RectTransform* top = body.Get())
        top->SetAnchorMax(isVisible ? saveTopWithBannerOffset_ : saveTopOffset_);
    // Only the anchor follows the banner both ways. The content inset made by BannerLoaded is
    // applied on the first appearance and is not taken back when the banner hides.
    if (isVisible) BannerLoaded();
}

void UILevel::BannerLoaded() {
    // The inset is added to the current offsets, so a second run would shrink the content again.
    // The flag is set before the checks below, which means a missing content or rect is not tried
    // again later.
    if (bannerMoved_) return;
    bannerMoved_ = true;
    engine::RectTransform* content = bannerContent.Get();
    if (!content || !rect_) return;
    float offset = rect_->SizeDelta().y > kTallPanelHeight ? kTallBannerOffset : kBannerOffset;
    engine::Vector2 low = content->OffsetMin(), high = content->OffsetMax();
    // Lower edge up and upper edge down by the same offset: the content stays centred and loses
    // twice the offset in height.
    content->SetOffsetMin({low.x, low.y + offset});
    content->SetOffsetMax({high.x, high.y - offset});
}

void UILevel::SetProgressBarState(float amount, BoosterTimerInfo& booster) const {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (engine::Image* ring = booster.progressBarImage.Get()) ring->SetFillAmount(amount);
    if (engine::RectTransform* head = booster.progressBarHeadImage.Get()) {
        // The head starts at the bottom of the ring and runs clockwise. Amount 0 puts it at (0,
        // -radius), 0.25 at about (-radius, 0) on the left, and 0.5 at about (0, radius) on top.
        // The clamp above keeps ring and head together for amounts outside 0 to 1.
        float turn = amount * kRingTurn;
        head->GetTransform()->SetLocalPosition(
            {-std::sin(turn) * progressBarRadius, -std::cos(turn) * progressBarRadius, 0.0f});
    }
}

void UILevel::TryShowBooster(BoosterTimerInfo& target, BoosterTimerInfo& other) {
    // Update calls this every frame while the booster runs, so anything but a fully hidden control
    // is left as it is. The choice below is therefore made once for each appearance.
    if (!IsHidden(target.horizontalContol)) return;
    legacy_ui::GUIControl* second = target.verticalContol.Get();
    // The vertical control belongs to the booster that ends sooner while the other one runs. With
    // 10 s on the target and 30 s on the other, the target's comes on. With 30 s on the target and
    // 10 s on the other, already shown, the other's comes on. If the other is not shown and has no
    // more time left, the target's stays off. The target's own vertical control is switched
    // without animation because its horizontal one is only now appearing.
    if (other.durationLeft <= target.durationLeft && !IsShown(other.horizontalContol)) {
        if (second) second->HideImmediately();
    } else if (other.durationLeft > target.durationLeft) {
        if (second) second->ShowImmediately();
    } else {
        if (second) second->HideImmediately();
        if (legacy_ui::GUIControl* others = other.verticalContol.Get()) others->Show();
    }
    target.horizontalContol->Show();
}

void UILevel::TryHideBooster(BoosterTimerInfo& target, BoosterTimerInfo& other) {
    if (!IsShown(target.horizontalContol)) return;
    target.horizontalContol->Hide();
    // With the target gone, the other booster runs alone and no longer needs its vertical control.
    if (IsShown(other.verticalContol)) other.verticalContol->Hide();
}

void UILevel::UpdateBoosters(float coinsFraction, float coinsSecondsLeft, float shooterFraction,
                             float shooterSecondsLeft) {
    // Both times are stored before either timer is handled, because TryShowBooster compares the
    // two. Storing the second one later would set fresh coins time against the shooter time of the
    // previous frame.
    x2Coins.durationLeft = coinsSecondsLeft;
    x2Booster.durationLeft = shooterSecondsLeft;
    // At zero the ring is not redrawn, so it keeps its last fill while the control hides.
    if (coinsFraction > 0.0f) SetProgressBarState(coinsFraction, x2Coins);
    if (x2Coins.durationLeft > 0.0f)
        TryShowBooster(x2Coins, x2Booster);
    else
        TryHideBooster(x2Coins, x2Booster);
    if (shooterFraction > 0.0f) SetProgressBarState(shooterFraction, x2Booster);
    if (x2Booster.durationLeft > 0.0f)
        TryShowBooster(x2Booster, x2Coins);
    else
        TryHideBooster(x2Booster, x2Coins);
}

void UILevel::Update() {
    // A booster asset without a value counts as zero fraction and zero seconds, which hides its
    // timer.
    auto coins = CoinsBooster::asset().Value();
    auto shooter = ShooterUpgradesBooster::asset().Value();
    UpdateBoosters(coins ? coins->PercentOfBoosterDurationLeft() : 0.0f,
                   coins ? coins->BoosterDurationLeft() : 0.0f,
                   shooter ? shooter->PercentOfBoosterDurationLeft() : 0.0f,
                   shooter ? shooter->BoosterDurationLeft() : 0.0f);
}

void UILevel::OnSettingsClick() {
    // Locked before the dialog is fetched and shown. Both outcomes release it: at once when there
    // is no dialog, otherwise in the callback that runs when the dialog has gone. A new early
    // return here would have to unlock too.
    TapZone::isLocked = true;
    UISettings* settings = UISettings::Template.Instance();
    if (!settings) {
        TapZone::isLocked = false;
        return;
    }
    settings->Show([](const UnitResult&) { TapZone::isLocked = false; }, nullptr);
}

// durationLeft is not registered, since UpdateBoosters overwrites it every frame.
void DescribeType(lang::TypeBuilder<UILevel::BoosterTimerInfo>& t) {
    using B = UILevel::BoosterTimerInfo;
    t.Named("Game.UILevel+BoosterTimerInfo")
        .Field("horizontalContol", &B::horizontalContol)
        .Field("verticalContol", &B::verticalContol)
        .Field("progressBarImage", &B::progressBarImage)
        .Field("progressBarHeadImage", &B::progressBarHeadImage);
}

// The saved anchors, rect_ and bannerMoved_ are run-time state and stay out of this list.
void DescribeType(lang::TypeBuilder<UILevel>& t) {
    t.Named("Game.UILevel")
        .Base<UITweensUnit<UnitResult>>()
        .Field("body", &UILevel::body)
        .Field("imageHealth", &UILevel::imageHealth)
        .Field("textAmmo", &UILevel::textAmmo)
        .Field("textCoins", &UILevel::textCoins)
        .Field("textLevel", &UILevel::textLevel)
        .Field("textNextLevel", &UILevel::textNextLevel)
        .Field("backNextLevel", &UILevel::backNextLevel)
        .Field("x2Coins", &UILevel::x2Coins)
        .Field("x2Booster", &UILevel::x2Booster)
        .Field("progressBarRadius", &UILevel::progressBarRadius)
        .Field("settingsButton", &UILevel::settingsButton)
        .Field("bannerContent", &UILevel::bannerContent);
}

}  // namespace game
