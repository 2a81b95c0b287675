#pragma once
// The panel over the arena while a level is played: the figure's health bar between the level numbers, the
// level's coin tally, the remaining ammunition, the two booster badges with their circular countdowns, and
// the settings button. Gameplay pushes values through the four setters; the panel reads the boosters itself
// every frame. Its top area moves below the safe area, and below a banner while one shows; a banner-sensitive
// area is squeezed once, when the first banner has loaded. Shown by the arena scene controller, hidden by the
// arena. Main thread.

#include <cstdint>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class Behaviour;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace legacy_ui {
class GUIControl;
}

namespace game {

class UILevel : public UITweensUnit<UnitResult> {
  public:
    /// One booster badge: its place in the main row, its second place (used while both boosters run), the
    /// countdown ring and the head that travels along it.
    struct BoosterTimerInfo {
        engine::Ref<legacy_ui::GUIControl> horizontalContol;
        engine::Ref<legacy_ui::GUIControl> verticalContol;
        engine::Ref<engine::Image> progressBarImage;
        engine::Ref<engine::RectTransform> progressBarHeadImage;
        /// Seconds of the booster left, refreshed every frame.
        float durationLeft = 0.0f;
    };

    /// The banner squeeze: panels taller than this many units use the big offset.
    static constexpr float kTallPanelHeight = 2000.0f;
    static constexpr float kTallBannerOffset = 170.0f;
    static constexpr float kBannerOffset = 50.0f;

    /// The live panel, made from "Game/GUI/PanelArena" on first use.
    static ResourceInstance<UILevel> Template;

    // ---- Template values
    engine::Ref<engine::RectTransform> body;
    engine::Ref<engine::Image> imageHealth;
    engine::Ref<engine::Text> textAmmo;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textNextLevel;
    /// Enabled only while the figure's health is below zero.
    engine::Ref<engine::Behaviour> backNextLevel;
    BoosterTimerInfo x2Coins;
    BoosterTimerInfo x2Booster;
    float progressBarRadius = 70.5f;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::RectTransform> bannerContent;

    // ---- Setters of gameplay
    /// The coin tally in the short number form.
    void Coins(float value);
    void Ammo(uint32_t value);
    /// The bar shows the health lost: its fill is 1 - value.
    void HealthTumblet(float value);
    /// The current level's number and the next one's.
    void Level(uint32_t value);

    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    /// The top area's upper anchor with and without a banner.
    engine::Vector2 SaveTopOffset() const { return saveTopOffset_; }
    engine::Vector2 SaveTopWithBannerOffset() const { return saveTopWithBannerOffset_; }
    bool BannerMoved() const { return bannerMoved_; }
    void OnBannerVisibilityChanged(bool isVisible);
    /// Once per panel: squeezes bannerContent by 170 (a panel taller than 2000) or 50 at both ends.
    void BannerLoaded();

    // ---- The badges (Update runs them every frame with the boosters' values)
    /// Sets a badge's countdown to `amount` (clamped to 0..1) with its head on the ring.
    void SetProgressBarState(float amount, BoosterTimerInfo& booster) const;
    static void TryShowBooster(BoosterTimerInfo& target, BoosterTimerInfo& other);
    static void TryHideBooster(BoosterTimerInfo& target, BoosterTimerInfo& other);
    /// One frame of both badges from the boosters' fractions and seconds left.
    void UpdateBoosters(float coinsFraction, float coinsSecondsLeft, float shooterFraction,
                        float shooterSecondsLeft);

  protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnSettingsClick();

    engine::Ref<engine::RectTransform> rect_;
    bool bannerMoved_ = false;
    engine::Vector2 saveTopOffset_;
    engine::Vector2 saveTopWithBannerOffset_;
    lang::Subscription bannerVisibility_;
};

/// "Game.UILevel": the template values above; "Game.UILevel+BoosterTimerInfo".
void DescribeType(lang::TypeBuilder<UILevel>& t);
void DescribeType(lang::TypeBuilder<UILevel::BoosterTimerInfo>& t);

}  // namespace game
