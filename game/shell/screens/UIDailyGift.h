#pragma once
// The daily gift: pays today's coins of the daily cycle and shows the whole cycle as a row of day cells
// (taken days, today, the days to come). The game root opens it at start-up when a gift is due. It comes
// and goes without slides; the collect button works once per opening and the dialog closes 0.7 s after the
// press. Main thread.

#include <vector>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UIUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/time/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace framework {
class Localizator;
}

namespace game {

/// One day of the cycle in the gift dialog; `Init` draws it as taken, today or to come.
class UIDailyGiftCell : public engine::Behaviour {
  public:
    static constexpr const char* CLAIMED_KEY = "ui.dialog.claimed";
    static constexpr const char* TODAY_KEY = "ui.dialog.today";
    /// One argument: the day number.
    static constexpr const char* FUTURE_KEY = "ui.dialog.daylower";
    static constexpr int CLAIMED_FONT_SIZE = 36;
    static constexpr int TODAY_FONT_SIZE = 40;
    static constexpr int FUTURE_FONT_SIZE = 36;
    static constexpr engine::Color CLAIMED_COLOR{209.0f / 255.0f, 176.0f / 255.0f, 1.0f, 1.0f};
    static constexpr engine::Color TODAY_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color FUTURE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    enum class State { Claimed, Today, Future };

    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> coins;
    /// Localised by the TextLocalizator on its object.
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::Text> labelText;

    /// Draws `day` (from 0) against the current day of the cycle.
    void Init(int day);
    State GetState() const { return state_; }

  private:
    State state_ = State::Future;
};

class UIDailyGift : public UIUnit<UnitResult> {
  public:
    /// Scaled seconds between the press and the dialog's close.
    static constexpr float HIDE_DELAY = 0.7f;

    /// The live dialog, made from "Game/GUI/DialogDailyGift" on first use.
    static ResourceInstance<UIDailyGift> Template;

    engine::Ref<engine::RectTransform> headerPanel;
    engine::Ref<engine::Button> buttonCollect;
    /// One argument: today's day number.
    engine::Ref<framework::Localizator> todayDate;
    engine::Ref<engine::Text> todayReward;
    engine::Ref<engine::Image> bigImage;
    /// One cell a day of the cycle, in order.
    std::vector<engine::Ref<UIDailyGiftCell>> dayCells;

    /// Shows today's gift and the cycle, hides the banner, and is shown at once.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    /// Brings the banner back and is hidden at once.
    void Hide(const UnitResult& result) override;

    /// Pays today's coins (cut to whole coins), records the gift and closes a moment later; once per
    /// opening.
    void Collect();
    /// Waits HIDE_DELAY, then hides.
    engine::Routine HideScreen();

    bool IsCollected() const { return collected_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    bool collected_ = false;
};

/// "Game.UIDailyGiftCell", "Game.UIDailyGift": the fields above.
void DescribeType(lang::TypeBuilder<UIDailyGiftCell>& t);
void DescribeType(lang::TypeBuilder<UIDailyGift>& t);

}  // namespace game
