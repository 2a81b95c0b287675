/*
 * Slides already set are kept, and only an unset one is filled: `Show` from the object's first
 * slide component, `Hide` from its second, if there is one.
 */
#include "game/shell/views/ShowHideTweens.h"

#include <vector>

namespace game {

void ShowHideTweens::Resolve() {
    std::vector<TweenAnchorPosition*> own = GetComponents<TweenAnchorPosition>();
    if (!Show && !own.empty()) Show = own[0];
    if (!Hide && own.size() > 1) Hide = own[1];
}

void DescribeType(lang::TypeBuilder<ShowHideTweens>& t) {
    t.Named("Game.ShowHideTweens")
        .Base<engine::Behaviour>()
        .Field("Show", &ShowHideTweens::Show)
        .Field("Hide", &ShowHideTweens::Hide);
}

}  // namespace game
