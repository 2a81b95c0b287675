#pragma once
// The panel that covers the screen while the intro story plays, so nothing under it takes a press.

#include "game/core/util/ResourceAsset.h"
#include "game/shell/screens/UIPanelUnit.h"

namespace game {

class UIBlocker : public UIPanelUnit {
  public:
    /// The live panel, made from "Game/GUI/DialogUIBlocker" on first use.
    static ResourceInstance<UIBlocker> Template;
};

/// "Game.UIBlocker".
void DescribeType(lang::TypeBuilder<UIBlocker>& t);

}  // namespace game
