#include "game/shell/screens/UISettings.h"

namespace game {

ResourceInstance<UISettings> UISettings::Template{"Game/GUI/DialogSettings"};

void DescribeType(lang::TypeBuilder<UISettings>& t) {
    t.Named("Game.UISettings").Base<UITweensUnit<UnitResult>>();
}

}  // namespace game
