#pragma once
// The level's result: the dialog that turns the level's coin tally into coins of the player. It shows the
// amount, offers to collect it (twice the result coins) and, on chosen levels, four times that for a watched
// rewarded video. Hiding counts the match, sends the match analytics, raises the player's level after a win
// and keeps the loss streak, once per Show however often the buttons are pressed. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/arena/Arena.h"
#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UILevelResult : public UITweensUnit<UnitResult> {
  public:
    static constexpr float SIMPLE_MULTIPLIER = 2.0f;
    static constexpr float VIDEO_MULTIPLIER = 4.0f;
    static constexpr const char* VIDEO_PLACEMENT = "LevelResult";

    /// The live dialog, made from "Game/GUI/DialogArenaResult" on first use.
    static ResourceInstance<UILevelResult> Template;

    std::shared_ptr<engine::AudioClip> showClip;
    engine::Ref<engine::Button> buttonCollectBig;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Button> buttonCollectBonus;
    engine::Ref<engine::GameObject> oneButtonLayout;
    engine::Ref<engine::Text> textCoinsBig;
    engine::Ref<engine::Text> textButtonCollect;
    engine::Ref<engine::Text> textButtonCollectBonus;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::Text> textBonusCoins;
    std::vector<engine::Ref<engine::GameObject>> objectsBonusCoins;
    engine::Ref<engine::GameObject> redSimpleLabel;
    engine::Ref<engine::GameObject> redBonusLabel;
    engine::Ref<engine::GameObject> purpleBonusLabel;
    engine::Ref<engine::GameObject> purpleBonusLabelBig;

    /// Shows `result`, its coins multiplied by `coinsMultiplier` (the coins booster's multiplier when the
    /// level ended) and the skin's bonus-coins skill.
    void Show(const ArenaResult& result, HidedCallback onHided, uint32_t coinsMultiplier);
    /// The same with the coins booster's multiplier of now.
    void Show(const ArenaResult& result, HidedCallback onHided);
    using UITweensUnit<UnitResult>::Show;

    /// Both collect buttons: credits twice the result coins and hides.
    void Collect();
    /// The video button: asks for the rewarded video; watched, credits four times the result coins and
    /// hides; otherwise the dialog stays.
    void CollectBonus();
    /// Slides out and does the match's bookkeeping; nothing when the dialog is already going.
    void Hide(bool wasVideoWatched);
    void Hide(const UnitResult&) override { Hide(false); }

    /// The result shown, its coins as multiplied.
    const ArenaResult& Result() const { return arenaResult_; }
    /// R: the result coins raised by the bonus-coins upgrade.
    float ResultCoins() const { return resultCoins_; }
    bool IsVideoOffered() const { return videoOffered_; }
    bool IsHiding() const { return hiding_; }

    /// Whether the video is offered for a result at player level `level` (the level before any level-up),
    /// with the A/B frequencies and the losses in a row before this one.
    static bool IsVideoOffer(bool win, uint32_t level, int frequencyWin, int frequencyLoss, int32_t losses);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Wire(bool add);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    static void SetActive(const engine::Ref<engine::Button>& button, bool active);

    ArenaResult arenaResult_;
    float resultCoins_ = 0.0f;
    bool videoOffered_ = false;
    bool hiding_ = false;
};

/// "Game.UILevelResult": the fields above.
void DescribeType(lang::TypeBuilder<UILevelResult>& t);

}  // namespace game
