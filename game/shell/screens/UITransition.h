#pragma once
// The picture that covers the arena after a won level while the next level's background is put in place:
// it shrinks in (the scale tween forward, the position tween alongside), calls back when the arena is
// covered, grows out again (both backward) and calls back when it is uncovered. Every run starts the scale
// tween at its beginning (covering) or its end (uncovering). Main thread.

#include <cstdint>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
}
namespace legacy_ui {
class ITweener;
class TweenPosition;
class TweenScale;
}  // namespace legacy_ui

namespace game {

class UITransition : public engine::Behaviour {
  public:
    engine::Ref<legacy_ui::TweenScale> tweenScale;
    engine::Ref<legacy_ui::TweenPosition> tweenPosition;
    /// The covering picture, active only during a transition.
    engine::Ref<engine::GameObject> model;

    /// The player's level rose since the last transition (or since creation).
    bool NeedShow() const;
    /// Covers, calls `callbackOnDecrease`, uncovers, calls `callbackOnIncrease`.
    void DecreaseScale(std::function<void()> callbackOnDecrease, std::function<void()> callbackOnIncrease);
    bool IsRunning() const;

  protected:
    void Awake() override;

  private:
    void OnCovered(legacy_ui::ITweener& tween);
    void OnUncovered(legacy_ui::ITweener& tween);

    std::function<void()> decreaseCallback_;
    std::function<void()> increaseCallback_;
    uint32_t currentLevel_ = 0;
};

/// "Game.UITransition": tweenScale, tweenPosition, model.
void DescribeType(lang::TypeBuilder<UITransition>& t);

}  // namespace game
