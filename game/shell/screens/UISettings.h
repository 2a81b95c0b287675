#pragma once
// The settings dialog. Only its opening is here so far: the arena display's settings button shows it.

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"

namespace game {

class UISettings : public UITweensUnit<UnitResult> {
  public:
    /// The live dialog, made from "Game/GUI/DialogSettings" on first use.
    static ResourceInstance<UISettings> Template;
};

/// "Game.UISettings".
void DescribeType(lang::TypeBuilder<UISettings>& t);

}  // namespace game
