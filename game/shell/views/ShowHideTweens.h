#pragma once
// The pair of slides a tweened screen plays for one of its parts: `Show` when it appears, `Hide` when it
// goes. Left unset, they are the first and the second slide on the pair's own object (data cannot name the
// second of two components of one type). Main thread.

#include "game/shell/views/TweenAnchorPosition.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class ShowHideTweens : public engine::Behaviour {
  public:
    engine::Ref<TweenAnchorPosition> Show;
    engine::Ref<TweenAnchorPosition> Hide;

    /// Fills unset slides from the object's own (also when the screen reads the pair before it woke).
    void Resolve();

  protected:
    void Awake() override { Resolve(); }
};

/// "Game.ShowHideTweens": Show, Hide.
void DescribeType(lang::TypeBuilder<ShowHideTweens>& t);

}  // namespace game
