#pragma once
// A full-screen panel that appears and disappears at once: Show reports Showed straight away (so input ends
// switched on; the panel itself covers the screen) and Hide reports Hided. The story's blocker and the
// personal-data panel are such panels. Main thread.

#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UIUnit.h"

namespace game {

class UIPanelUnit : public UIUnit<UnitResult> {
  public:
    void Show(HidedCallback onHided, ShowedCallback onShowed) override {
        UIUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
        Showed();
    }
    void Hide(const UnitResult& result) override {
        UIUnit<UnitResult>::Hide(result);
        Hided(UnitResult());
    }

  protected:
    UIPanelUnit() = default;
};

/// "Game.UIPanelUnit".
void DescribeType(lang::TypeBuilder<UIPanelUnit>& t);

}  // namespace game
