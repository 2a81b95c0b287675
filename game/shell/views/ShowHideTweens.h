#pragma once
// The pair of slides a tweened screen plays for one of its parts: `Show` when it appears, `Hide` when it
// goes. Main thread.

#include "game/shell/views/TweenAnchorPosition.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class ShowHideTweens : public engine::Behaviour {
  public:
    engine::Ref<TweenAnchorPosition> Show;
    engine::Ref<TweenAnchorPosition> Hide;
};

/// "Game.ShowHideTweens": Show, Hide.
void DescribeType(lang::TypeBuilder<ShowHideTweens>& t);

}  // namespace game
