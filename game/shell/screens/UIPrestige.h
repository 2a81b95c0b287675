#pragma once
// The prestige offer: trades the current run for gems. It shows the level reached and the gems the reset
// pays; the reset adds the gems, then starts the run again (level, coins, weapons and upgrades), re-picks the
// helper shooters and reports the reset. Closing changes nothing but the analytics. The prestige panel of the
// main menu opens it. A press while the dialog is already going does nothing. Main thread.

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class TweenImageColor;

class UIPrestige : public UITweensUnit<UnitResult> {
  public:
    /// The live dialog, made from "Game/GUI/DialogPrestige" on first use.
    static ResourceInstance<UIPrestige> Template;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> gemsText;

    /// Slides in with the level number and the reward; the backdrop dims.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Hide(const UnitResult& result) override;

    /// Reports the refusal and hides.
    void Close();
    /// Adds the prestige gems, resets the run and the weapons, hides and reports the reset.
    void ResetProgress();

    bool IsHiding() const { return hiding_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Wire(bool add);

    bool hiding_ = false;
};

/// "Game.UIPrestige": the fields above.
void DescribeType(lang::TypeBuilder<UIPrestige>& t);

}  // namespace game
