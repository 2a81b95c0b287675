/*
 * Runs the prestige offer as a dialog that accepts one answer per showing: Show clears hiding_,
 * Hide sets it, and presses in between shows fall through. Both buttons end in Hide, which starts
 * the base class's hiding and the backdrop's return together. Wire serves OnCreate and OnDestroy,
 * so the listeners added and removed are the same pair.
 */
#include "game/shell/screens/UIPrestige.h"

#include <string>

#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/profile/Player.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/screens/DialogParts.h"
#include "services/analytics/AnalyticsSystem.h"

namespace game {

ResourceInstance<UIPrestige> UIPrestige::Template{"Game/GUI/DialogPrestige"};

void UIPrestige::Wire(bool add) {
    dialog::Wire(closeButton, this, &UIPrestige::Close, add);
    dialog::Wire(resetButton, this, &UIPrestige::ResetProgress, add);
}

void UIPrestige::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
}

void UIPrestige::OnDestroy() {
    Wire(false);
}

void UIPrestige::Show(HidedCallback onHided, ShowedCallback onShowed) {
    hiding_ = false;
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    dialog::PlayBackdrop(tweenColor, durationShow, true);
    dialog::SetText(levelText, std::to_string(Player::Level() + 1));
    dialog::SetText(gemsText, FloatExtension::ToShortFormat(PlayerConfig::GetPrestigeReward()));
}

void UIPrestige::ResetProgress() {
    // Stops a second press during the slide-out from paying the gems and resetting again.
    if (hiding_) return;
    // The gems first: the reset's own event already sees them (the menu's panels refresh from it).
    const float gems = PlayerConfig::GetPrestigeReward();
    // Read before the reset because the analytics below report the level that was given up. Levels
    // count from zero here: a stored 9 is shown and reported as 10.
    const uint32_t level = Player::Level();
    Player::AddGems(gems);
    Player::ResetProgress();
    ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    Player::ResetWeapons();
    Hide(UnitResult());
    GameAnalytics::ResetLevelDone(level + 1, gems);
    // The casts drop any fraction, so a reward of 12.7 goes out as 12 here, while GameAnalytics
    // gets the float.
    if (services::AnalyticsSystem* analytics = services::AnalyticsSystem::Instance())
        analytics->ResetForPrestige(static_cast<int32_t>(gems), static_cast<int32_t>(level + 1));
}

void UIPrestige::Close() {
    // Checked here as well as in Hide, since the skip would otherwise be reported once per press.
    if (hiding_) return;
    GameAnalytics::ResetLevelSkip();
    Hide(UnitResult());
}

void UIPrestige::Hide(const UnitResult& result) {
    if (hiding_) return;
    hiding_ = true;
    UITweensUnit<UnitResult>::Hide(result);
    dialog::PlayBackdrop(tweenColor, durationHide, false);
}

void DescribeType(lang::TypeBuilder<UIPrestige>& t) {
    t.Named("Game.UIPrestige")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UIPrestige::tweenColor)
        .Field("closeButton", &UIPrestige::closeButton)
        .Field("resetButton", &UIPrestige::resetButton)
        .Field("levelText", &UIPrestige::levelText)
        .Field("gemsText", &UIPrestige::gemsText);
}

}  // namespace game
