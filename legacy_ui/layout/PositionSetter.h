#pragma once
// Scales its object's local position once (see SizeSetter).

#include "legacy_ui/layout/SizeSetter.h"

namespace legacy_ui {

class PositionSetter : public SizeSetter {
  public:
    SizeFactor positionFactorType = SizeFactor::MinFactor;

    void UpdateSize() override;
};

/// "LegacyUI.PositionSetter".
void DescribeType(lang::TypeBuilder<PositionSetter>& t);

}  // namespace legacy_ui
