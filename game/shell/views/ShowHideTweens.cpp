#include "game/shell/views/ShowHideTweens.h"

namespace game {

void DescribeType(lang::TypeBuilder<ShowHideTweens>& t) {
    t.Named("Game.ShowHideTweens")
        .Base<engine::Behaviour>()
        .Field("Show", &ShowHideTweens::Show)
        .Field("Hide", &ShowHideTweens::Hide);
}

}  // namespace game
