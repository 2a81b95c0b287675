/*
 * Ties the blocker and the personal-data panel to their resource paths and registers both, with
 * their common base, as types without fields of their own.
 */
#include "game/shell/screens/UIPanelUnit.h"

#include "game/shell/screens/UIBlocker.h"
#include "game/shell/screens/UIGDPRBack.h"

namespace game {

ResourceInstance<UIBlocker> UIBlocker::Template{"Game/GUI/DialogUIBlocker"};
ResourceInstance<UIGDPRBack> UIGDPRBack::Template{"Game/GUI/PanelGDPRBack"};

void DescribeType(lang::TypeBuilder<UIPanelUnit>& t) {
    t.Named("Game.UIPanelUnit").Base<UIUnit<UnitResult>>();
}

void DescribeType(lang::TypeBuilder<UIBlocker>& t) {
    t.Named("Game.UIBlocker").Base<UIPanelUnit>();
}

void DescribeType(lang::TypeBuilder<UIGDPRBack>& t) {
    t.Named("Game.UIGDPRBack").Base<UIPanelUnit>();
}

}  // namespace game
