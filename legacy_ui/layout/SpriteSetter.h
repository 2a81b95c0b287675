#pragma once
// Scales the toolkit sprite on its object, then the object's position, once (see SizeSetter).

#include "legacy_ui/layout/SizeSetter.h"

namespace legacy_ui {

class SpriteSetter : public SizeSetter {
  public:
    SizeFactor spriteFactorType = SizeFactor::MinFactor;
    SizeFactor positionFactorType = SizeFactor::MinFactor;

    void UpdateSize() override;
};

/// "LegacyUI.SpriteSetter".
void DescribeType(lang::TypeBuilder<SpriteSetter>& t);

}  // namespace legacy_ui
