/*
 * Supplies the defaults for panels that override neither method: no alert and no tutorial step.
 */
#include "game/shell/menu/MenuPlayerPanel.h"

namespace game {

bool MenuPlayerPanel::NeedShowAlert() {
    return false;
}

void MenuPlayerPanel::SetTutorialState() {}

void DescribeType(lang::TypeBuilder<MenuPlayerPanel>& t) {
    t.Named("Game.MenuPlayerPanel").Base<engine::Behaviour>();
}

}  // namespace game
