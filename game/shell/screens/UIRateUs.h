#pragma once
// The game's own rate prompt: asks the player to rate the game on its store page. Showing it counts as a
// prompt shown; the rate button opens the page (with the network reachable; otherwise the no-internet
// information shows and the prompt stays) and remembers that the game was rated. Main thread.

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class TweenImageColor;

class UIRateUs : public UITweensUnit<UnitResult> {
  public:
    /// The live dialog, made from "Game/GUI/DialogRateUs" on first use.
    static ResourceInstance<UIRateUs> Template;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> buttonRate;
    engine::Ref<engine::Button> buttonClose;

    /// Slides in, the backdrop dims, and the prompt counts as shown.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Hide(const UnitResult& result) override;

    /// Opens the store page and hides; see above for what stops it.
    void Rate();
    void Close();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Wire(bool add);

    bool hiding_ = false;
};

/// "Game.UIRateUs": the fields above.
void DescribeType(lang::TypeBuilder<UIRateUs>& t);

}  // namespace game
