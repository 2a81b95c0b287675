#pragma once
// The base of every panel of the main menu's tab bars: whether its tab should carry an alert badge, and the
// panel's own step of a menu tutorial (the menu highlights a tab first, then hands over to the panel).
// Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class MenuPlayerPanel : public engine::Behaviour {
  public:
    /// False here.
    virtual bool NeedShowAlert();
    /// Nothing here.
    virtual void SetTutorialState();
};

/// "Game.MenuPlayerPanel".
void DescribeType(lang::TypeBuilder<MenuPlayerPanel>& t);

}  // namespace game
