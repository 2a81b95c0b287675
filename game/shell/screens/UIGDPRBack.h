#pragma once
// The panel that covers the game for good once the deletion of the player's personal data was detected.

#include "game/core/util/ResourceAsset.h"
#include "game/shell/screens/UIPanelUnit.h"

namespace game {

class UIGDPRBack : public UIPanelUnit {
  public:
    /// The live panel, made from "Game/GUI/PanelGDPRBack" on first use.
    static ResourceInstance<UIGDPRBack> Template;
};

/// "Game.UIGDPRBack".
void DescribeType(lang::TypeBuilder<UIGDPRBack>& t);

}  // namespace game
