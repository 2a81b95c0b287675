#pragma once
// Scales its object's local scale once (see SizeSetter).

#include "legacy_ui/layout/SizeSetter.h"

namespace legacy_ui {

class ScaleSetter : public SizeSetter {
  public:
    SizeFactor scaleFactorType = SizeFactor::MinFactor;

    void UpdateSize() override;
};

/// "LegacyUI.ScaleSetter".
void DescribeType(lang::TypeBuilder<ScaleSetter>& t);

}  // namespace legacy_ui
